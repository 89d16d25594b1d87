#pragma once
// ASCII stand-ins for the code page 437 glyphs, for terminals whose locale is not UTF-8.
#include <cstdint>

namespace platform {

// A printable ASCII character that looks like ch's glyph (frames become + - = |).
char cp437ToAscii(uint8_t ch);

}  // namespace platform
