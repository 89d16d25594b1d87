#include "common/text/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace common {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpaces(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  return i;
}

std::size_t skipSign(std::string_view text, std::size_t i) {
  return i < text.size() && (text[i] == '+' || text[i] == '-') ? i + 1 : i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

struct Integer {
  bool fits = true;
  std::int32_t value = 0;  // saturated when it does not fit
};

Integer integerOf(std::string_view text, std::size_t length) {
  std::size_t i = skipSpaces(text);
  bool negative = text[i] == '-';
  i = skipSign(text, i);
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; i < length; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > kLimit) magnitude = kLimit + 1;  // stays past the limit, never overflows
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  Integer out;
  if (value > INT32_MAX || value < INT32_MIN) {
    out.fits = false;
    value = value > 0 ? INT32_MAX : INT32_MIN;
  }
  out.value = static_cast<std::int32_t>(value);
  return out;
}

struct Real {
  bool fits = true;
  double value = 0;
};

// Whether a decimal number outside the double range is too large (rather than too small):
// it has a significant digit, and the power of ten of the first one is positive.
bool beyondLargest(std::string_view number) {
  std::size_t i = skipSign(number, 0);
  std::int64_t power = 0;
  bool seen = false, point = false;
  for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
    if (number[i] == '.') {
      point = true;
    } else if (!seen && number[i] == '0') {
      if (point) --power;
    } else if (!seen) {
      seen = true;
      if (point) --power;
    } else if (!point) {
      ++power;
    }
  }
  if (i < number.size()) power += leadingInteger(number.substr(i + 1));  // the exponent
  return seen && power > 0;
}

Real realOf(std::string_view text, std::size_t length) {
  std::size_t i = skipSpaces(text);
  if (text[i] == '+') ++i;  // from_chars takes a minus sign only
  std::string_view number = text.substr(i, length - i);
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
  Real out;
  if (ec == std::errc::result_out_of_range) {
    // As strtod: too small reads as zero, too large as HUGE_VAL.
    out.fits = !beyondLargest(number);
    out.value = out.fits ? 0.0 : (number.front() == '-' ? -HUGE_VAL : HUGE_VAL);
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    out.fits = false;  // not reached: the span holds a decimal number by construction
  } else {
    out.value = value;
  }
  return out;
}

}  // namespace

std::size_t integerLength(std::string_view text) {
  std::size_t start = skipSign(text, skipSpaces(text));
  std::size_t end = skipDigits(text, start);
  return end == start ? 0 : end;
}

std::size_t realLength(std::string_view text) {
  std::size_t start = skipSign(text, skipSpaces(text));
  std::size_t i = skipDigits(text, start);
  std::size_t digits = i - start;
  if (i < text.size() && text[i] == '.') {
    std::size_t fraction = skipDigits(text, i + 1);
    digits += fraction - (i + 1);
    i = fraction;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = skipSign(text, i + 1);
    std::size_t end = skipDigits(text, exponent);
    if (end > exponent) i = end;  // an "e" without digits is no part of the number
  }
  return i;
}

std::int32_t leadingInteger(std::string_view text) {
  std::size_t length = integerLength(text);
  return length == 0 ? 0 : integerOf(text, length).value;
}

double leadingReal(std::string_view text) {
  std::size_t length = realLength(text);
  return length == 0 ? 0.0 : realOf(text, length).value;
}

bool wholeInteger(std::string_view text, std::int32_t& value) {
  std::size_t length = integerLength(text);
  if (length == 0 || length != text.size()) return false;
  Integer number = integerOf(text, length);
  if (!number.fits) return false;
  value = number.value;
  return true;
}

bool wholeReal(std::string_view text, double& value) {
  std::size_t length = realLength(text);
  if (length == 0 || length != text.size()) return false;
  Real number = realOf(text, length);
  if (!number.fits) return false;
  value = number.value;
  return true;
}

}  // namespace common
