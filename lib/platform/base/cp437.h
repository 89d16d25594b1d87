#pragma once
// Code page 437, the PC's character set, and its Unicode glyphs: shown by the terminal
// presenter and read and written by the screen-image compiler. One table for both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The glyph the PC shows for ch: 0x01-0x1F and 0x7F are the IBM pictures (smileys, arrows),
// not control characters. 0x00 gives U+0000; a presenter shows that cell as a blank.
char32_t cp437ToUnicode(uint8_t ch);

// The code page 437 character whose glyph is u; false when there is none. Besides the exact
// inverse of cp437ToUnicode a few look-alike code points that editors produce are accepted
// (Greek beta for 0xE1, ohm sign for 0xEA, element-of for 0xEE, ...).
bool unicodeToCp437(char32_t u, uint8_t& ch);

// Appends the UTF-8 bytes of ch's glyph.
void appendUtf8(std::string& out, uint8_t ch);
// Appends the UTF-8 bytes of any code point.
void appendCodePointUtf8(std::string& out, char32_t u);

// Decodes the UTF-8 sequence at text[pos]; on success stores the code point and moves pos past
// it. Malformed, overlong or truncated input gives false and leaves pos unchanged.
bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& u);

}  // namespace platform
