#pragma once
// The 80 x 25 text screen as pixels, the one picture of text mode that the window and the
// headless target show: each cell an 8 x 16 glyph of the console font in its attribute's
// colours (blink shown steadily, its bit not a bright background), the cursor as the lines of
// its shape, the 640 x 400 text centred in the 640 x 480 frame on black.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/display.h"

namespace platform::graphics {

// The first frame row of the text.
inline constexpr int kTextTop = (480 - kRows * 16) / 2;

struct TextScreen {
  const Cell* cells = nullptr;  // kRows * kCols, row after row
  int cursorRow = 0, cursorCol = 0;
  uint8_t shapeStart = 6, shapeEnd = 7;  // as setCursorShape takes them: start bit 5 hides
};

// The text screen as the display memory holds it now.
TextScreen displayedTextScreen();

// The frame (kWidth x kHeight colour indexes) of a text screen.
std::vector<uint8_t> textScreenFrame(const TextScreen& screen);

// The frame rows (0-15 within the cell) that a cursor shape covers; first > last when the
// cursor is hidden. Shapes of the 8-line cell (end below 8) cover twice as many rows, as the
// VGA's cursor emulation stretched them.
struct CursorRows {
  int first, last;
};
CursorRows cursorRows(uint8_t shapeStart, uint8_t shapeEnd);

}  // namespace platform::graphics
