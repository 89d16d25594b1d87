#include "common/text/text_fields.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "common/text/number_text.h"

namespace common {

namespace {

std::string_view stripBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

bool parseFloatField(std::string_view text, float& value) {
  double parsed = 0;
  if (!wholeReal(stripBlanks(text), parsed) || std::fabs(parsed) > FLT_MAX) return false;
  value = static_cast<float>(parsed);
  return true;
}

bool parseIntField(std::string_view text, int& value) {
  std::int32_t parsed = 0;
  if (!wholeInteger(stripBlanks(text), parsed)) return false;
  value = parsed;
  return true;
}

std::string_view columns(std::string_view line, size_t first, size_t last) {
  if (first >= line.size()) return {};
  return line.substr(first, last - first + 1);
}

std::vector<std::string_view> splitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

std::string trimTrailing(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && static_cast<unsigned char>(text[end - 1]) < '!') --end;
  return std::string(text.substr(0, end));
}

std::string trimBothEnds(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) < '!') ++start;
  return trimTrailing(text.substr(start));
}

std::string fitWidth(std::string_view text, size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

}  // namespace common
