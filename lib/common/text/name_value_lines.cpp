#include "common/text/name_value_lines.h"

namespace common {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool NameValueLines::next(NameValueLine& line) {
  while (!rest_.empty()) {
    ++number_;
    const std::size_t end = rest_.find('\n');
    const std::string_view text = trim(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (text.empty() || text.front() == '#') continue;
    line = NameValueLine{};
    line.number = number_;
    line.text = text;
    const std::size_t eq = text.find('=');
    if (eq != std::string_view::npos) {
      line.hasEquals = true;
      line.name = trim(text.substr(0, eq));
      line.value = trim(text.substr(eq + 1));
    }
    return true;
  }
  return false;
}

}  // namespace common
