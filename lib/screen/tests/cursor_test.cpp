/*
 * Tests how the library remembers, hides and restores the cursor shape, and how positions and
 * single-cell writes move the cursor. The shape is state that outlives a call: the library stores
 * it once and ShowCursor puts it back, so the order of platform and library calls decides what
 * each test sees.
 */
#include "screen/cursor.h"
#include "screen_fixture.h"

namespace screen {
namespace {

using Cursor = ScreenTest;

void shapeNow(int& start, int& end) {
  int row, col;
  GetCursorState(row, col, start, end);
}

TEST_F(Cursor, HideThenShowPutsBackTheShapeTheProgramFound) {
  struct Case {
    uint8_t start, end;
  };
  for (const Case& found : {Case{6, 7}, Case{0, 13}, Case{12, 13}}) {
    SCOPED_TRACE(int(found.start));
    // Forgets the shape of the previous case. Otherwise the first pair, 6 and 7, would stay
    // remembered and come back in the later cases.
    ScreenLibraryReset();
    platform::setCursorShape(found.start, found.end);
    HideCursor();
    int start, end;
    shapeNow(start, end);
    // Start 32 with end 0 is how a hidden cursor reads back.
    EXPECT_EQ(start, 32);
    EXPECT_EQ(end, 0);
    HideCursor();  // a second hide must not remember the hidden shape
    ShowCursor();
    shapeNow(start, end);
    EXPECT_EQ(start, found.start);
    EXPECT_EQ(end, found.end);
  }
}

TEST_F(Cursor, TheShapeIsRememberedOnceOnly) {
  platform::setCursorShape(6, 7);
  // This first call stores 6 and 7, so the 1 and 2 set directly on the platform are not picked up
  // by the later hide.
  ShowCursor();
  platform::setCursorShape(1, 2);  // changed behind the library's back
  HideCursor();
  ShowCursor();
  int start, end;
  shapeNow(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 7);
}

TEST_F(Cursor, SetCursorShapeBecomesTheRememberedShape) {
  // A shape set through the library replaces the remembered one, and a start greater than the end
  // is kept as given.
  SetCursorShape(7, 0);
  int start, end;
  shapeNow(start, end);
  EXPECT_EQ(start, 7);
  EXPECT_EQ(end, 0);
  HideCursor();
  ShowCursor();
  shapeNow(start, end);
  EXPECT_EQ(start, 7);
  EXPECT_EQ(end, 0);
}

TEST_F(Cursor, PositionsAreOneBasedAndKeptOnTheScreen) {
  struct Case {
    int row, col, wantRow, wantCol;
  };
  for (const Case& c : {Case{1, 1, 1, 1}, Case{25, 80, 25, 80}, Case{10, 32, 10, 32},
                        Case{0, 0, 1, 1}, Case{26, 81, 25, 80}, Case{-100, 500, 1, 80}}) {
    SetCursorPos(c.row, c.col);
    int row, col, start, end;
    GetCursorState(row, col, start, end);
    EXPECT_EQ(row, c.wantRow) << c.row;
    EXPECT_EQ(col, c.wantCol) << c.col;
    // The platform counts from 0 and the library from 1. Row and column are limited separately:
    // (-100, 500) becomes (1, 80), which the platform reports as (0, 79).
    platform::getCursor(row, col);
    EXPECT_EQ(row, c.wantRow - 1);
    EXPECT_EQ(col, c.wantCol - 1);
  }
}

TEST_F(Cursor, SingleCellWritesMoveTheCursorToTheCell) {
  // Each cell starts with its own character and colour, so that the half a call must not touch can
  // be checked.
  cell(3, 4) = {'x', 0x1F};
  cell(5, 6) = {'y', 0x2E};
  cell(7, 8) = {'z', 0x4F};
  PutCharAttr(3, 4, 'A', 52);
  PutChar(5, 6, 'B');
  PaintCell(7, 8, 95);
  EXPECT_EQ(cell(3, 4).ch, 'A');
  EXPECT_EQ(cell(3, 4).attr, 52);
  EXPECT_EQ(cell(5, 6).ch, 'B');
  EXPECT_EQ(cell(5, 6).attr, 0x2E);
  EXPECT_EQ(cell(7, 8).ch, 'z');
  EXPECT_EQ(cell(7, 8).attr, 95);
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, 7);
  EXPECT_EQ(col, 8);
}

TEST_F(Cursor, SingleCellWritesOffTheScreenWriteNothing) {
  fillWithPattern();
  const auto before = screen();
  PutCharAttr(26, 1, 'A', 1);
  // Column 81 does not run on into row 2 here, as it does with PutText.
  PutChar(1, 81, 'B');
  PaintCell(0, 5, 2);
  PaintCell(5, -1, 2);
  EXPECT_TRUE(changedCells(before, screen()).empty());
}

}  // namespace
}  // namespace screen
