#include <unistd.h>

#include <functional>
#include <string>

#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/window.h"
#include "screen_fixture.h"

namespace {

using Windows = ScreenTest;

TEST_F(Windows, OpeningDrawsWithoutMovingTheCursorAndClosingGivesTheCellsBack) {
  fillWithPattern();
  SetCursorPos(2, 3);
  const auto before = screen();
  TextWindow* w = OpenWindow(4, 35, 19, 75, 1, 95, 0, 95);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->top, 4);
  EXPECT_EQ(w->right, 75);
  EXPECT_EQ(ch(4, 35), 201);
  EXPECT_EQ(ch(19, 75), 188);
  EXPECT_EQ(ch(10, 50), ' ');
  EXPECT_EQ(attr(10, 50), 95);
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 3);
  w = CloseWindow(w);
  EXPECT_EQ(w, nullptr);
  EXPECT_TRUE(changedCells(before, screen()).empty());
  EXPECT_EQ(CloseWindow(nullptr), nullptr);
}

TEST_F(Windows, WithoutDrawOnlySaves) {
  fillWithPattern();
  const auto before = screen();
  TextWindow* w = OpenWindow(10, 10, 10, 20, 0);
  EXPECT_TRUE(changedCells(before, screen()).empty());
  PaintRect(10, 10, 10, 20, 79);
  CloseWindow(w);
  EXPECT_TRUE(changedCells(before, screen()).empty());
}

TEST_F(Windows, OverlappingWindowsComeBackOnlyInReverseOrder) {
  fillWithPattern();
  const auto before = screen();
  TextWindow* first = OpenWindow(5, 5, 12, 30, 1, 30, 0, 30);
  TextWindow* second = OpenWindow(8, 20, 15, 50, 1, 52, 1, 52);
  CloseWindow(second);
  CloseWindow(first);
  EXPECT_TRUE(changedCells(before, screen()).empty());

  first = OpenWindow(5, 5, 12, 30, 1, 30, 0, 30);
  second = OpenWindow(8, 20, 15, 50, 1, 52, 1, 52);
  CloseWindow(first);
  CloseWindow(second);  // puts back the first window's frame that it had covered
  EXPECT_EQ(ch(8, 30), 186);
  EXPECT_EQ(ch(12, 25), 205);
  EXPECT_EQ(ch(12, 30), 188);
  EXPECT_EQ(attr(12, 30), 30);
  EXPECT_EQ(cell(5, 5).ch, before[4 * 80 + 4].ch);
}

// The area's cells before the scroll, and where each cell's new content comes from.
struct ScrollCase {
  int direction, count;
  uint8_t fill;
};

TEST_F(Windows, ScrollWindowMovesTheAreaAndBlanksWhatIsLeftOver) {
  const ScrollCase cases[] = {
      {0, 1, 52}, {1, 2, 52}, {2, 3, 52}, {3, 1, 52}, {4, 1, 11}, {5, 1, 11}, {6, 2, 11},
      {7, 4, 11}, {0, 1, 0},  {1, 1, 0},  {2, 2, 0},  {3, 2, 0},  {4, 3, 0},  {0, 0, 52},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction) + " by " + std::to_string(c.count) +
                 " fill " + std::to_string(c.fill));
    platform::displayReset();
    fillWithPattern();
    const auto before = screen();
    auto old = [&](int row, int col) { return before[std::size_t((row - 1) * 80 + col - 1)]; };
    TextWindow* w = OpenWindow(8, 30, 16, 50, 0);
    ScrollWindow(w, c.count, c.direction, c.fill);
    const int inset = c.direction < 4 ? 1 : 0;
    const int top = 8 + inset, left = 30 + inset, bottom = 16 - inset, right = 50 - inset;
    const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
    const int move = c.direction % 4;
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const platform::Cell got = cell(row, col);
        platform::Cell want = old(row, col);
        const bool inArea = row >= top && row <= bottom && col >= left && col <= right;
        const int fromRow = row + dr[move] * c.count, fromCol = col + dc[move] * c.count;
        const bool fromArea = fromRow >= top && fromRow <= bottom && fromCol >= left && fromCol <= right;
        if (inArea && fromArea) want = old(fromRow, fromCol);
        if (inArea && !fromArea && c.fill != 0) want = {' ', c.fill};
        ASSERT_EQ(got.ch, want.ch) << row << "," << col;
        ASSERT_EQ(got.attr, want.attr) << row << "," << col;
      }
    }
    CloseWindow(w);
  }
}

TEST_F(Windows, ScrollUpWithFillZeroDuplicatesTheOldBottomRow) {
  TextWindow* w = OpenWindow(8, 30, 16, 50, 1, 52, 0, 49);
  for (int row = 9; row <= 15; ++row) PutText(row, 32, "line " + std::to_string(row));
  ScrollWindow(w, 1, 0, 0);
  EXPECT_EQ(text(9, 32, 7), "line 10");
  EXPECT_EQ(text(14, 32, 7), "line 15");
  EXPECT_EQ(text(15, 32, 7), "line 15");
  EXPECT_EQ(ch(16, 30), 200);  // the frame does not move
  ScrollWindow(w, 1, 1, 52);
  EXPECT_EQ(text(9, 31, 9), std::string(9, ' '));
  EXPECT_EQ(text(10, 32, 7), "line 10");
  CloseWindow(w);
}

TEST_F(Windows, ScrollsBeyondTheAreaOrOffTheScreenStayBounded) {
  fillWithPattern();
  TextWindow* w = OpenWindow(20, 70, 30, 90, 0);  // partly off the screen
  for (int direction = 0; direction < 8; ++direction) {
    for (int count : {-3, 0, 1, 11, 50, 1 << 30}) ScrollWindow(w, count, direction, 52);
  }
  ScrollWindow(w, 1, 8, 52);
  ScrollWindow(w, 1, -1, 52);
  ScrollWindow(nullptr, 1, 0, 52);
  CloseWindow(w);
  TextWindow* tiny = OpenWindow(3, 3, 4, 4, 0);  // no inside
  ScrollWindow(tiny, 1, 0, 52);
  CloseWindow(tiny);
}

TEST_F(Windows, OutOfMemoryEndsTheProgramWithStatusOne) {
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* message;
  };
  const Case cases[] = {
      {"window", [] { OpenWindow(1, 1, 5, 5, 1, 7, 0, 7); }, "Not enough memory to open window"},
      {"scroll", [] {
         TextWindow* w = OpenWindow(1, 1, 5, 5, 0);
         ScreenFailAllocations(true);
         ScrollWindow(w, 1, 0, 7);
       },
       "Not enough memory to allocate scroll buffer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          ::dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to standard output
          if (std::string(c.name) == "window") ScreenFailAllocations(true);
          c.run();
        },
        ::testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
