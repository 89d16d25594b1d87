#include "screen/screen_start.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen_fixture.h"

namespace screen {
namespace {

using ScreenStartUp = ScreenTest;

TEST_F(ScreenStartUp, InitBlanksAndHidesAndExitPutsBackWhatWasFound) {
  fillWithPattern();
  const auto found = screen();
  platform::setCursorShape(11, 12);
  SetCursorPos(20, 60);

  ScreenInit();
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(text(row, 1, 80), std::string(80, ' '));
    EXPECT_EQ(attr(row, 1), 7);
    EXPECT_EQ(attr(row, 80), 7);
  }
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(start, 32);

  PutText(5, 5, "the program's screen");
  SetCursorShape(6, 7);
  SetCursorPos(1, 1);
  ScreenInit();  // once a program: must not take the program's screen for the one found

  ScreenExit();
  EXPECT_TRUE(changedCells(found, screen()).empty());
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, 20);
  EXPECT_EQ(col, 60);
  EXPECT_EQ(start, 11);
  EXPECT_EQ(end, 12);

  PutText(1, 1, "after");
  ScreenExit();  // a second exit finds no window and leaves the screen alone
  EXPECT_EQ(text(1, 1, 5), "after");
}

}  // namespace
}  // namespace screen
