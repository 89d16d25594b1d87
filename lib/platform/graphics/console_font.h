#pragma once
// The text screen's font: the 256 characters of code page 437 as 8 x 16 glyphs, taken from a
// Linux console font by its Unicode table, as the PC's VGA showed its 80 x 25 text mode.
#include <cstdint>
#include <string>

#include "platform/graphics/psf_font.h"

namespace platform::graphics {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

struct ConsoleFont {
  uint8_t rows[256][kGlyphHeight] = {};  // per character its rows, the leftmost pixel the high bit
  std::string error;                     // "" when every character has its glyph
};

// The characters of code page 437 in a font of 8 x 16 glyphs: by its table, or by position
// when it has none. Character 0 is blank.
ConsoleFont consoleFontOf(const PsfFont& font);

// The font compiled in from the installed console font (see CMakeLists.txt).
const ConsoleFont& consoleFont();

}  // namespace platform::graphics
