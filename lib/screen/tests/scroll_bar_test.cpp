/*
 * Checks the cells that scroll bars write over a window's border, and where the thumb lands for a
 * position and total. Each case opens a window on a reset display, draws the bar and compares the
 * whole border strip, so the corners and arrows are checked along with the track. The last test
 * draws over a pattern and looks only for changes outside the rectangle.
 */
#include <climits>
#include <string>

#include "screen/cursor.h"
#include "screen/scroll_bar.h"
#include "screen/window.h"
#include "screen_fixture.h"

namespace screen {
namespace {

using ScrollBars = ScreenTest;

struct ThumbCase {
  long position, total;
  int thumb;  // row (vertical) or column (horizontal) of the thumb
};

// The saved-route list's window: rows 8-16, track rows 10-14.
TEST_F(ScrollBars, VerticalBarHasArrowsTrackAndThumb) {
  // The row is 10 + position * 4 / total without the fraction, position being held to 0..total: 6
  // of 7 gives 24 / 7 = 3, row 13. A total of zero or less gives row 10. With LONG_MAX a plain
  // long product would overflow.
  const ThumbCase cases[] = {
      {0, 0, 10}, {5, 0, 10},  {0, 7, 10}, {1, 7, 10},  {4, 7, 12},
      {7, 7, 14}, {6, 7, 13},  {9, 7, 14}, {-2, 7, 10}, {LONG_MAX, LONG_MAX, 14},
      {1, 2, 12}, {0, -4, 10},
  };
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.total));
    platform::displayReset();
    Window w = OpenWindow(8, 30, 16, 50, WindowDraw::Blank, 52, FrameStyle::Double, 49);
    DrawVScrollBar(w.rect(), c.position, c.total, 49);
    std::string want = {' ',       char(24),  char(177), char(177), char(177),
                        char(177), char(177), char(25),  ' '};
    want[std::size_t(c.thumb - 8)] = char(176);
    std::string column;
    for (int row = 8; row <= 16; ++row) column += char(ch(row, 50));
    // The bar leaves the frame's two right-hand corners in place.
    want.front() = char(187);
    want.back() = char(188);
    EXPECT_EQ(column, want);
    for (int row = 9; row <= 15; ++row) EXPECT_EQ(attr(row, 50), 49);
    int row, col, start, end;
    GetCursorState(row, col, start, end);
    EXPECT_EQ(row, c.thumb);  // the thumb is the last cell written
    EXPECT_EQ(col, 50);
    w.close();
  }
}

TEST_F(ScrollBars, HorizontalBarRunsAlongTheBottomBorder) {
  // Columns 10-20: arrows at 11 and 19, track 12-18 (span 6).
  const ThumbCase cases[] = {{0, 0, 12}, {3, 3, 18}, {1, 2, 15}, {1, 3, 14}, {100, 3, 18}};
  // Here the column is 12 + position * 6 / total: 1 of 3 gives 14, and 100 of 3 is held to the
  // end, 18.
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.total));
    platform::displayReset();
    Window w = OpenWindow(5, 10, 9, 20, WindowDraw::Blank, 30, FrameStyle::Single, 30);
    DrawHScrollBar(w.rect(), c.position, c.total, 31);
    std::string want = {char(192), char(27),  char(177), char(177), char(177), char(177),
                        char(177), char(177), char(177), char(26),  char(217)};
    want[std::size_t(c.thumb - 10)] = char(176);
    EXPECT_EQ(text(9, 10, 11), want);
    EXPECT_EQ(attr(9, 15), 31);
    EXPECT_EQ(attr(9, 10), 30);
    w.close();
  }
}

TEST_F(ScrollBars, BarsOfTinyOrOffScreenWindowsStayOnTheScreen) {
  // Cells past a row's end would land on the next row: only the window's own cells may change.
  for (const WindowRect w :
       {WindowRect{1, 1, 2, 2}, WindowRect{24, 78, 40, 90}, WindowRect{-10, -10, 0, 0}}) {
    SCOPED_TRACE(std::to_string(w.top) + "," + std::to_string(w.left));
    fillWithPattern();
    const auto before = screen();
    DrawVScrollBar(w, 3, 5, 1);
    DrawHScrollBar(w, 3, 5, 1);
    // The third rectangle has no cell on the screen, so for it a single change fails.
    for (const auto& [row, col] : changedCells(before, screen())) {
      EXPECT_TRUE(row >= w.top && row <= w.bottom && col >= w.left && col <= w.right)
          << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace screen
