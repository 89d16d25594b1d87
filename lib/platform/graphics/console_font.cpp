/*
 * Turns a parsed PSF font into the fixed table of 256 character glyphs that the text screen uses.
 * consoleFont() parses the compiled-in font and hands it to consoleFontOf(), which copies the rows
 * of each character. Errors travel in the result's error field, so a caller checks that rather
 * than a return code.
 */
#include "platform/graphics/console_font.h"

#include <cstddef>
#include <string_view>

#include "platform/base/cp437.h"

namespace platform::graphics {

// Compiled in at build time from console-data (see CMakeLists.txt).
extern const char kConsoleFontPsf[];
extern const size_t kConsoleFontPsf_size;

ConsoleFont consoleFontOf(const PsfFont& font) {
  ConsoleFont out;
  if (!font.error.empty()) {
    out.error = font.error;
    return out;
  }
  if (font.width != kGlyphWidth || font.height != kGlyphHeight) {
    out.error = "the console font's glyphs are not 8 x 16";
    return out;
  }
  for (int ch = 1; ch < 256; ++ch) {
    // Without a table the character code is the glyph number, and codes beyond the font's last
    // glyph count as missing.
    const int glyph = font.hasTable ? psfGlyphOf(font, platform::cp437ToUnicode(uint8_t(ch)))
                      : ch < font.glyphCount ? ch
                                             : -1;
    if (glyph < 0) {
      // Only the first missing character is named; the loop goes on, and the missing ones stay
      // blank.
      if (out.error.empty())
        out.error = "the console font has no glyph for character " + std::to_string(ch);
      continue;
    }
    // One byte holds a row because the width was checked to be 8: row 3 of glyph 2 is byte 2 * 16
    // + 3 = 35.
    for (int y = 0; y < kGlyphHeight; ++y)
      out.rows[ch][y] = font.bitmaps[size_t(glyph) * kGlyphHeight + size_t(y)];
  }
  return out;
}

const ConsoleFont& consoleFont() {
  // Parsed once, on the first call; later calls return the same object.
  static const ConsoleFont font =
      consoleFontOf(parsePsf(std::string_view(kConsoleFontPsf, kConsoleFontPsf_size)));
  return font;
}

}  // namespace platform::graphics
