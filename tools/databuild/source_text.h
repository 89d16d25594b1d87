#pragma once
// Small text helpers for the source parsers: tokens and the upper-case ASCII form that every
// name of the delivered files takes. Numbers are read by common/text/number_text.h.
#include <cstddef>
#include <string>
#include <string_view>

namespace databuild {

// Splits line at runs of blanks and tabs into at most max tokens; returns how many it found
// (a line with more tokens stops at max, the rest ignored).
std::size_t splitTokens(std::string_view line, std::string_view* tokens, std::size_t max);

// The tokens [from, to) joined by single blanks.
std::string joinTokens(const std::string_view* tokens, std::size_t from, std::size_t to);

// Upper-case ASCII text of a name: letters upper-cased, accented Latin letters (UTF-8 or
// Latin-1) reduced to their base letter, other non-ASCII bytes and control characters
// dropped, runs of blanks collapsed. The pattern search of the suite matches upper case only.
std::string upperAscii(std::string_view text);

// True when text is exactly n characters A-Z.
bool isLetters(std::string_view text, std::size_t n);

}  // namespace databuild
