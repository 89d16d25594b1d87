/*
 * Checks that windows and screen backups give back the cells they covered, and that scrolling
 * moves the cells of an area and no others. The tests mostly compare snapshots of the whole screen
 * over a pattern, so a misplaced cell shows up wherever it lands. Ownership of the saved cells is
 * followed through moves, assignment, discarding and closing out of order.
 */
#include <unistd.h>

#include <functional>
#include <string>

#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/window.h"
#include "screen_fixture.h"

namespace screen {
namespace {

using Windows = ScreenTest;

TEST_F(Windows, OpeningDrawsWithoutMovingTheCursorAndClosingGivesTheCellsBack) {
  fillWithPattern();
  SetCursorPos(2, 3);
  const auto before = screen();
  Window w = OpenWindow(4, 35, 19, 75, WindowDraw::Blank, 95, FrameStyle::Double, 95);
  ASSERT_TRUE(w.isOpen());
  EXPECT_EQ(w.rect().top, 4);
  EXPECT_EQ(w.rect().right, 75);
  // 201 and 188 are the top left and bottom right corners of a double frame in code page 437.
  EXPECT_EQ(ch(4, 35), 201);
  EXPECT_EQ(ch(19, 75), 188);
  EXPECT_EQ(ch(10, 50), ' ');
  EXPECT_EQ(attr(10, 50), 95);
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 3);
  w.close();
  EXPECT_FALSE(w.isOpen());
  EXPECT_TRUE(changedCells(before, screen()).empty());
  // The pattern's attribute here is 1 + 274 % 100 = 75, so a second restore would turn 79 back
  // into 75.
  PaintRect(4, 35, 4, 35, 79);
  w.close();  // closing again gives nothing back
  EXPECT_EQ(attr(4, 35), 79);
}

TEST_F(Windows, AWindowClosesAtTheEndOfItsScopeAndMovesWithoutClosing) {
  fillWithPattern();
  const auto before = screen();
  {
    Window outer;
    {
      Window inner = OpenWindow(4, 35, 19, 75, WindowDraw::Blank, 95, FrameStyle::Double, 95);
      // The saved cells now belong to outer. The destructor of inner, at the end of this block,
      // must find nothing to put back.
      outer = std::move(inner);
      EXPECT_FALSE(inner.isOpen());
    }
    EXPECT_TRUE(outer.isOpen());
    EXPECT_EQ(ch(4, 35), 201);  // the moved-from window gave nothing back
  }
  EXPECT_TRUE(changedCells(before, screen()).empty());
}

TEST_F(Windows, AssigningToAnOpenWindowClosesItFirstAndDiscardingForgetsTheCells) {
  fillWithPattern();
  const auto before = screen();
  Window w = OpenWindow(5, 5, 12, 30, WindowDraw::Blank, 30, FrameStyle::Double, 30);
  // The right-hand side is built while the first window is still up, so it saves the framed cells.
  // Only then does the assignment close the first window, which puts the pattern back.
  w = OpenWindow(5, 5, 12, 30, WindowDraw::SaveOnly);  // saved over the first one's frame
  EXPECT_EQ(ch(5, 5), before[4 * 80 + 4].ch);          // the first closed when it was replaced
  PaintRect(5, 5, 5, 5, 79);
  w.close();
  EXPECT_EQ(attr(5, 5), 30);  // the second gives back what it saved: the first one's frame
  w = OpenWindow(5, 5, 12, 30, WindowDraw::Blank, 52, FrameStyle::Single, 52);
  // Nothing is put back, so the frame's attribute 52 stays on the screen.
  w.discard();
  EXPECT_FALSE(w.isOpen());
  EXPECT_EQ(attr(5, 5), 52);
}

TEST_F(Windows, WithoutDrawOnlySaves) {
  fillWithPattern();
  const auto before = screen();
  Window w = OpenWindow(10, 10, 10, 20, WindowDraw::SaveOnly);
  EXPECT_TRUE(changedCells(before, screen()).empty());
  // Changing the cells after the save shows that they were really kept, though opening drew
  // nothing.
  PaintRect(10, 10, 10, 20, 79);
  w.close();
  EXPECT_TRUE(changedCells(before, screen()).empty());
}

TEST_F(Windows, OverlappingWindowsComeBackOnlyInReverseOrder) {
  fillWithPattern();
  const auto before = screen();
  Window first = OpenWindow(5, 5, 12, 30, WindowDraw::Blank, 30, FrameStyle::Double, 30);
  Window second = OpenWindow(8, 20, 15, 50, WindowDraw::Blank, 52, FrameStyle::Single, 52);
  second.close();
  first.close();
  EXPECT_TRUE(changedCells(before, screen()).empty());

  first = OpenWindow(5, 5, 12, 30, WindowDraw::Blank, 30, FrameStyle::Double, 30);
  second = OpenWindow(8, 20, 15, 50, WindowDraw::Blank, 52, FrameStyle::Single, 52);
  // This puts the pattern back in rows 5-12, columns 5-30, even where the second window lies over
  // it. The second saved its cells while the first frame was up, so closing it brings back a piece
  // of that frame: rows 8-12, columns 20-30. Cell (5, 5) is outside the overlap and keeps the
  // pattern.
  first.close();
  second.close();  // puts back the first window's frame that it had covered
  EXPECT_EQ(ch(8, 30), 186);
  EXPECT_EQ(ch(12, 25), 205);
  EXPECT_EQ(ch(12, 30), 188);
  EXPECT_EQ(attr(12, 30), 30);
  EXPECT_EQ(cell(5, 5).ch, before[4 * 80 + 4].ch);
}

using Backups = ScreenTest;

TEST_F(Backups, TheScreenComesBackAtTheEndOfTheScopeAndNestedBackupsGiveBackTheirOwn) {
  fillWithPattern();
  const auto before = screen();
  {
    // Each backup is restored by its destructor at the end of its own block, so inner goes back
    // before outer.
    const ScreenBackup outer;
    FillRect(1, 1, 25, 80, 'O', 30);
    const auto overOuter = screen();
    {
      const ScreenBackup inner;
      FillRect(10, 10, 12, 40, 'I', 52);
      PutText(25, 1, "inner");
    }
    EXPECT_TRUE(changedCells(overOuter, screen()).empty());  // the outer's drawing, not the pattern
  }
  EXPECT_TRUE(changedCells(before, screen()).empty());
}

TEST_F(Backups, RestoreGivesTheScreenBackOnceAndWhatIsShownAfterItStays) {
  fillWithPattern();
  const auto before = screen();
  {
    ScreenBackup backup;
    FillRect(13, 21, 17, 59, 'B', 52);
    backup.restore();
    EXPECT_TRUE(changedCells(before, screen()).empty());
    PutText(25, 1, "after the restore");
    backup.restore();
  }
  EXPECT_EQ(text(25, 1, 17), "after the restore");
  // The pattern holds only capital letters, so each of the 17 small letters and spaces counts as a
  // change. More than 17 would mean other cells were left wrong, and fewer that a later restore
  // had undone the text.
  EXPECT_EQ(changedCells(before, screen()).size(), 17u);
}

TEST_F(Backups, TheFirstRowsOnlyLeaveTheRestAsDrawn) {
  fillWithPattern();
  const auto before = screen();
  {
    const ScreenBackup rows1To24(24);
    FillRect(1, 1, 25, 80, ' ', 7);
  }
  const auto changed = changedCells(before, screen());
  // A blank differs from each pattern letter, so row 25 gives exactly 80 changes and the restored
  // rows give none.
  ASSERT_EQ(changed.size(), 80u);
  EXPECT_EQ(changed.front(), std::make_pair(25, 1));
  EXPECT_EQ(changed.back(), std::make_pair(25, 80));
}

// The area's cells before the scroll, and where each cell's new content comes from.
struct ScrollCase {
  // Directions 0 to 3 move the inside of the frame up, down, left and right; 4 to 7 move the whole
  // rectangle in the same order.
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
    Window w = OpenWindow(8, 30, 16, 50, WindowDraw::SaveOnly);
    ScrollWindow(w.rect(), c.count, ScrollDirection(c.direction), c.fill);
    // For an inside move the area shrinks to rows 9-15 and columns 31-49, and the frame must stay
    // as it was.
    const int inset = c.direction < 4 ? 1 : 0;
    const int top = 8 + inset, left = 30 + inset, bottom = 16 - inset, right = 50 - inset;
    // Steps from a cell to the one its content comes from, indexed by direction % 4. Moving up by
    // 2, row 10 takes the old row 12, so the row step is +1.
    const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
    const int move = c.direction % 4;
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const platform::Cell got = cell(row, col);
        platform::Cell want = old(row, col);
        const bool inArea = row >= top && row <= bottom && col >= left && col <= right;
        const int fromRow = row + dr[move] * c.count, fromCol = col + dc[move] * c.count;
        const bool fromArea =
            fromRow >= top && fromRow <= bottom && fromCol >= left && fromCol <= right;
        if (inArea && fromArea) want = old(fromRow, fromCol);
        // With fill 0, want keeps the cell's own old value, because the rows or columns left over
        // are not touched.
        if (inArea && !fromArea && c.fill != 0) want = {' ', c.fill};
        ASSERT_EQ(got.ch, want.ch) << row << "," << col;
        ASSERT_EQ(got.attr, want.attr) << row << "," << col;
      }
    }
    w.close();
  }
}

TEST_F(Windows, ScrollUpWithFillZeroDuplicatesTheOldBottomRow) {
  Window w = OpenWindow(8, 30, 16, 50, WindowDraw::Blank, 52, FrameStyle::Double, 49);
  for (int row = 9; row <= 15; ++row) PutText(row, 32, "line " + std::to_string(row));
  // Rows 10 to 15 move to 9 to 14. Row 15 has no source and is not blanked, so its text shows
  // twice.
  ScrollWindow(w.rect(), 1, ScrollDirection::InsideUp, 0);
  EXPECT_EQ(text(9, 32, 7), "line 10");
  EXPECT_EQ(text(14, 32, 7), "line 15");
  EXPECT_EQ(text(15, 32, 7), "line 15");
  EXPECT_EQ(ch(16, 30), 200);  // the frame does not move
  ScrollWindow(w.rect(), 1, ScrollDirection::InsideDown, 52);
  EXPECT_EQ(text(9, 31, 9), std::string(9, ' '));
  EXPECT_EQ(text(10, 32, 7), "line 10");
  w.close();
}

TEST_F(Windows, ScrollsBeyondTheAreaOrOffTheScreenStayBounded) {
  fillWithPattern();
  const auto before = screen();
  Window w = OpenWindow(20, 70, 30, 90, WindowDraw::SaveOnly);  // partly off the screen
  for (int direction = 0; direction < 8; ++direction) {
    // Negative counts act as 0, and counts beyond the area act as its full height or width, so 1
    // << 30 blanks it entirely.
    for (int count : {-3, 0, 1, 11, 50, 1 << 30})
      ScrollWindow(w.rect(), count, ScrollDirection(direction), 52);
  }
  for (const auto& [row, col] : changedCells(before, screen()))
    ASSERT_TRUE(row >= 20 && col >= 70) << row << "," << col;  // only the window's cells
  const auto scrolled = screen();
  // An enum class can hold values that have no enumerator, so ScrollWindow has to check the range
  // itself.
  ScrollWindow(w.rect(), 1, ScrollDirection(8), 52);  // no such direction: nothing moves
  ScrollWindow(w.rect(), 1, ScrollDirection(-1), 52);
  EXPECT_TRUE(changedCells(scrolled, screen()).empty());
  w.close();
  EXPECT_TRUE(changedCells(before, screen()).empty());
  Window tiny = OpenWindow(3, 3, 4, 4, WindowDraw::SaveOnly);  // no inside
  // Inset by one, rows 3-4 become 4-3, which is an empty area.
  ScrollWindow(tiny.rect(), 1, ScrollDirection::InsideUp, 52);
  EXPECT_TRUE(changedCells(before, screen()).empty());
  tiny.close();
}

TEST_F(Windows, OutOfMemoryEndsTheProgramWithStatusOne) {
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* message;
  };
  const Case cases[] = {
      {"window", [] { OpenWindow(1, 1, 5, 5, WindowDraw::Blank, 7, FrameStyle::Double, 7); },
       "Not enough memory to open window"},
      {"scroll",
       [] {
         Window w = OpenWindow(1, 1, 5, 5, WindowDraw::SaveOnly);
         // Set only after the window has its own buffer, so that the allocation that fails is the
         // scroll buffer's.
         ScreenFailAllocations(true);
         ScrollWindow(w.rect(), 1, ScrollDirection::InsideUp, 7);
       },
       "Not enough memory to allocate scroll buffer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The statement runs in a child process, which keeps the exit and the failing allocations out
    // of the other tests. The message is matched against the child's standard error, so standard
    // output is pointed there first.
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
}  // namespace screen
