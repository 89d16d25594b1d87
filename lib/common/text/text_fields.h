#pragma once
// Strict conversions of text fields: a field converts only when all of it is the number
// (common/text/number_text.h says what a number is).
#include <string>
#include <string_view>
#include <vector>

namespace common {

bool parseFloatField(std::string_view text, float& value);  // surrounding blanks allowed
bool parseIntField(std::string_view text, int& value);      // surrounding blanks allowed

// Columns first..last (0-based, inclusive) of a line; the part past its end is cut off.
std::string_view columns(std::string_view line, size_t first, size_t last);

// Blank-separated tokens (blanks and tabs).
std::vector<std::string_view> splitTokens(std::string_view line);

// The text with trailing characters below '!' (blanks and control characters) removed.
std::string trimTrailing(std::string_view text);
// The text with those characters removed at both ends.
std::string trimBothEnds(std::string_view text);

// The text blank-padded or cut to exactly width characters.
std::string fitWidth(std::string_view text, size_t width);

}  // namespace common
