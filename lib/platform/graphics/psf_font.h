#pragma once
// Linux console fonts in the PC Screen Font formats: PSF1 (magic 36 04, 256 or 512 glyphs
// 8 pixels wide, a table of UCS-2 code points) and PSF2 (magic 72 b5 4a 86, any glyph count
// and size, a table in UTF-8). A glyph is rows of whole bytes, the leftmost pixel the high
// bit. The reader is strict: a file that is cut short, runs on past its table, or holds a
// malformed table is refused whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::graphics {

struct PsfFont {
  int width = 0, height = 0;
  int glyphCount = 0;
  int rowBytes = 0;                             // bytes of one glyph row
  std::vector<uint8_t> bitmaps;                 // glyphCount * height * rowBytes
  bool hasTable = false;                        // the file maps code points to glyphs
  std::vector<std::pair<char32_t, int>> table;  // single code points, sorted, first glyph kept
  std::string error;                            // "" when the file read whole
};

PsfFont parsePsf(std::string_view bytes);

// The glyph the table names for a code point; -1 when it names none (or there is no table).
int psfGlyphOf(const PsfFont& font, char32_t u);

// Whether the pixel at (x, y) of a glyph is set; false outside the glyph.
bool psfPixel(const PsfFont& font, int glyph, int x, int y);

}  // namespace platform::graphics
