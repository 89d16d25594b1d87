#include "platform/display/message_lines.h"

#include <algorithm>

namespace platform {

namespace {

// The start of the last line of `text` (no trailing blanks) that is at most `width` long:
// at a blank outside double quotes, so that a quoted setting stays whole; else at any
// blank; else it cuts the last word.
std::size_t lastLineStart(std::string_view text, std::size_t width) {
  if (text.size() <= width) return 0;
  const std::size_t earliest = text.size() - width;  // a blank just before it will do
  std::size_t anyBlank = std::string_view::npos;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] != ' ' || i + 1 < earliest) continue;
    if (!quoted) return i + 1;
    if (anyBlank == std::string_view::npos) anyBlank = i;
  }
  return anyBlank == std::string_view::npos ? earliest : anyBlank + 1;
}

std::string_view trimmedEnd(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

std::vector<std::string> messageLines(std::string_view text, int width, int maxLines) {
  const auto w = static_cast<std::size_t>(std::max(width, 1));
  if (text.size() <= w || maxLines <= 1)
    return {std::string(text.size() <= w ? text : text.substr(text.size() - w))};
  std::vector<std::string> lines;
  std::string_view rest = trimmedEnd(text);
  while (!rest.empty() && static_cast<int>(lines.size()) + 1 < maxLines && rest.size() > w) {
    const std::size_t start = lastLineStart(rest, w);
    const std::string_view line = rest.substr(start);
    lines.push_back(std::string(line.substr(line.find_first_not_of(' '))));
    rest = trimmedEnd(rest.substr(0, start));
  }
  if (!rest.empty())
    lines.push_back(std::string(rest.size() > w ? rest.substr(rest.size() - w) : rest));
  std::reverse(lines.begin(), lines.end());
  return lines;
}

}  // namespace platform
