// The text screen as pixels: each cell's glyph in its place and colours, the cursor's rows.
#include "platform/graphics/text_screen_raster.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/console_font.h"
#include "platform/graphics/graphics.h"

namespace {

using namespace platform::graphics;
using platform::Cell, platform::kRows, platform::kCols;

struct Screen {
  std::vector<Cell> cells = std::vector<Cell>(size_t(kRows) * kCols, Cell{' ', 0x07});
  TextScreen view() const {
    TextScreen s;
    s.cells = cells.data();
    s.cursorRow = 0, s.cursorCol = 0;
    s.shapeStart = 0x20, s.shapeEnd = 0;  // hidden unless a case shows it
    return s;
  }
  Cell& at(int row, int col) { return cells[size_t(row) * kCols + size_t(col)]; }
};

uint8_t px(const std::vector<uint8_t>& frame, int x, int y) {
  return frame[size_t(y) * kWidth + size_t(x)];
}

// The glyph of ch drawn at a cell, compared with the font: fg where its bits are set.
void expectGlyph(const std::vector<uint8_t>& frame, int row, int col, uint8_t ch, uint8_t fg,
                 uint8_t bg) {
  const ConsoleFont& font = consoleFont();
  for (int y = 0; y < kGlyphHeight; ++y)
    for (int x = 0; x < kGlyphWidth; ++x) {
      const bool set = font.rows[ch][y] & (0x80 >> x);
      ASSERT_EQ(px(frame, col * 8 + x, kTextTop + row * 16 + y), set ? fg : bg)
          << "cell " << row << "," << col << " pixel " << x << "," << y;
    }
}

TEST(TextScreenRaster, EachCellIsItsGlyphInItsColoursInTheCentredTextArea) {
  EXPECT_EQ(kTextTop, 40);
  Screen s;
  s.at(0, 0) = {'A', 0x1e};     // yellow on blue
  s.at(24, 79) = {0xdb, 0x4f};  // the full block, white on red
  s.at(12, 40) = {'g', 0x9a};   // blink: bright green on blue, not on a bright background
  s.at(3, 7) = {0xc9, 0x70};    // a box corner, black on light grey
  const std::vector<uint8_t> frame = textScreenFrame(s.view());
  ASSERT_EQ(frame.size(), size_t(kWidth) * kHeight);
  expectGlyph(frame, 0, 0, 'A', 14, 1);
  expectGlyph(frame, 24, 79, 0xdb, 15, 4);
  expectGlyph(frame, 12, 40, 'g', 10, 1);
  expectGlyph(frame, 3, 7, 0xc9, 0, 7);
  expectGlyph(frame, 3, 8, ' ', 7, 0);
  // The bands above and below the 400 rows of text are black.
  for (int x = 0; x < kWidth; ++x) {
    EXPECT_EQ(px(frame, x, kTextTop - 1), 0);
    EXPECT_EQ(px(frame, x, kTextTop + 400), 0);
  }
  EXPECT_EQ(px(frame, 639, 439), 15) << "the last text pixel is the block's";
}

TEST(TextScreenRaster, TheCursorCoversTheRowsOfItsShapeInTheCellsForeground) {
  struct Case {
    uint8_t start, end;
    int first, last;  // -1 for none
  } cases[] = {
      {6, 7, 12, 15},                       // the PC's underline, stretched to the 16-row cell
      {0, 7, 0, 15},                        // the block
      {3, 5, 6, 11},     {13, 14, 13, 14},  // a shape of the 16-row cell taken as it is
      {12, 20, 12, 15},                     // clipped to the cell
      {0x20, 7, -1, -1},                    // start bit 5: hidden
      {0x26, 7, -1, -1}, {5, 2, -1, -1},    // start after end: no cursor
  };
  for (const Case& c : cases) {
    const CursorRows rows = cursorRows(c.start, c.end);
    if (c.first < 0) {
      EXPECT_GT(rows.first, rows.last) << int(c.start) << "-" << int(c.end);
    } else {
      EXPECT_EQ(rows.first, c.first) << int(c.start) << "-" << int(c.end);
      EXPECT_EQ(rows.last, c.last) << int(c.start) << "-" << int(c.end);
    }
  }
  Screen s;
  s.at(2, 5) = {' ', 0x2c};  // light red on green
  TextScreen view = s.view();
  view.cursorRow = 2, view.cursorCol = 5, view.shapeStart = 6, view.shapeEnd = 7;
  const std::vector<uint8_t> frame = textScreenFrame(view);
  const int top = kTextTop + 2 * 16;
  for (int x = 40; x < 48; ++x) {
    EXPECT_EQ(px(frame, x, top + 11), 2) << x;
    EXPECT_EQ(px(frame, x, top + 12), 12) << x;
    EXPECT_EQ(px(frame, x, top + 15), 12) << x;
  }
  EXPECT_EQ(px(frame, 48, top + 15), 0) << "the next cell has no cursor";
  view.shapeStart = 0x20;
  EXPECT_EQ(textScreenFrame(view), textScreenFrame(s.view())) << "a hidden cursor draws nothing";
}

}  // namespace
