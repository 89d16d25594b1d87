#pragma once
// Numbers in text, read as the C runtime's atoi/atol/atof and "%d"/"%f" read them: leading
// white space, an optional sign, decimal digits, and for reals an optional point and
// exponent. Nothing else is a number: "NAN", "INF" and "INFINITY" read as no number, and
// a hexadecimal form ("0x1p3") as the "0" before its "x", as the suite's C runtime of old
// read them. The decimal point is "." whatever the locale.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace common {

// How many leading characters of text form a decimal integer (or real); 0 when the text
// does not start with one.
std::size_t integerLength(std::string_view text);
std::size_t realLength(std::string_view text);

// atoi/atol: the number the text starts with, 0 when none; saturated to 32 bits.
std::int32_t leadingInteger(std::string_view text);
// atof: the number the text starts with, 0 when none; beyond the double range it is
// +-HUGE_VAL, as strtod gives.
double leadingReal(std::string_view text);

// The whole text is one number (leading white space allowed, nothing after it). False for
// anything else and for an integer beyond 32 bits or a real beyond the double range.
bool wholeInteger(std::string_view text, std::int32_t& value);
bool wholeReal(std::string_view text, double& value);

}  // namespace common
