#include "common/text/scanf_fields.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace common {

bool isScanfSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> scanfWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isScanfSpace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isScanfSpace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The conversions run on the field as a C string: like scanf's, they end at a NUL byte.
bool scanfLong(std::string_view field, long& value) {
  if (field.size() > kScanfNumberLength) return false;
  const std::string text(field);
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE) return false;
  value = v;
  return true;
}

bool scanfReal(std::string_view field, float& value) {
  if (field.size() > kScanfNumberLength) return false;
  const std::string text(field);
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace common
