/*
 * Turns the character cells and cursor of the text screen into a frame of colour indexes, leaving
 * the rows above and below the text at 0. The snapshot holds only a pointer to the cells, while
 * the cursor's place and shape are copied.
 */
#include "platform/graphics/text_screen_raster.h"

#include <algorithm>

#include "platform/graphics/console_font.h"
#include "platform/graphics/graphics.h"

namespace platform::graphics {

namespace {
constexpr uint8_t kHiddenBit = 0x20;
}

TextScreen displayedTextScreen() {
  TextScreen screen;
  screen.cells = cells();
  getCursor(screen.cursorRow, screen.cursorCol);
  getCursorShape(screen.shapeStart, screen.shapeEnd);
  return screen;
}

CursorRows cursorRows(uint8_t shapeStart, uint8_t shapeEnd) {
  // Tested before the masks below drop the bit; the range 1 to 0 matches no row.
  if (shapeStart & kHiddenBit) return {1, 0};
  int first = shapeStart & 0x1f, last = shapeEnd & 0x1f;
  // Shape 6-7 becomes rows 12-15, while 13-14 stays as it is.
  if (last < 8) {
    first *= 2;
    last = last * 2 + 1;
  }
  return {first, std::min(last, kGlyphHeight - 1)};
}

std::vector<uint8_t> textScreenFrame(const TextScreen& screen) {
  std::vector<uint8_t> frame(size_t(kWidth) * kHeight, 0);
  const ConsoleFont& font = consoleFont();
  const CursorRows cursor = cursorRows(screen.shapeStart, screen.shapeEnd);
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col) {
      const Cell cell = screen.cells[row * kCols + col];
      // Attribute 0x1f gives colour 15 on 1; the mask 0x07 leaves out the blink bit.
      const uint8_t fg = cell.attr & 0x0f, bg = (cell.attr >> 4) & 0x07;
      const bool cursorHere = row == screen.cursorRow && col == screen.cursorCol;
      for (int y = 0; y < kGlyphHeight; ++y) {
        uint8_t bits = font.rows[cell.ch][y];
        if (cursorHere && y >= cursor.first && y <= cursor.last) bits = 0xff;
        uint8_t* out = frame.data() + size_t(kTextTop + row * kGlyphHeight + y) * kWidth +
                       size_t(col) * kGlyphWidth;
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = bits & (0x80 >> x) ? fg : bg;
      }
    }
  return frame;
}

}  // namespace platform::graphics
