/*
 * Tests the functions that draw, paint, save and restore cells of the 25 x 80 text screen. A test
 * draws through the library and then reads characters and attributes back through the fixture,
 * with rows and columns counted from 1. Where untouched cells matter, fillWithPattern first gives
 * the screen known content, screen() copies it, and changedCells lists the differences row by row.
 * That list holds only cells whose content differs, so a test has to write values that the pattern
 * does not already have there.
 */
#include <climits>
#include <string>
#include <vector>

#include "screen/cells.h"
#include "screen_fixture.h"

namespace screen {
namespace {

using Cells = ScreenTest;
using Pos = std::pair<int, int>;

// Columns 17 to 63 make a box 47 wide: a corner, 63 - 17 - 1 = 45 line characters and a corner.
// The inside is checked too, because FillFrame blanks it in the same call.
TEST_F(Cells, FillFrameDrawsTheNoticeBox) {
  FillFrame(13, 17, 17, 63, 52, FrameStyle::Double, 52);
  const std::string horizontal(45, char(205));
  EXPECT_EQ(text(13, 17, 47), char(201) + horizontal + char(187));
  for (int row = 14; row <= 16; ++row) {
    EXPECT_EQ(text(row, 17, 47), char(186) + std::string(45, ' ') + char(186)) << row;
  }
  EXPECT_EQ(text(17, 17, 47), char(200) + horizontal + char(188));
  for (int row = 13; row <= 17; ++row) {
    for (int col = 17; col <= 63; ++col) ASSERT_EQ(attr(row, col), 52) << row << "," << col;
  }
  // The neighbours just outside still hold the starting blank in attribute 7, which catches a box
  // that is one row or column too large.
  EXPECT_EQ(ch(12, 17), ' ');
  EXPECT_EQ(attr(12, 17), 7);
  EXPECT_EQ(attr(13, 16), 7);
  EXPECT_EQ(attr(13, 64), 7);
  EXPECT_EQ(attr(18, 63), 7);
}

TEST_F(Cells, FillFrameWithoutFrameOnlyBlanks) {
  fillWithPattern();
  const auto before = screen();
  // With no frame the blanking reaches the edges of the rectangle, and the frame colour 99 must
  // not appear. The 3 rows x 4 columns give the 12 changed cells expected below.
  FillFrame(2, 3, 4, 6, 30, FrameStyle::None, 99);
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(text(row, 3, 4), "    ");
    for (int col = 3; col <= 6; ++col) EXPECT_EQ(attr(row, col), 30);
  }
  EXPECT_EQ(changedCells(before, screen()).size(), 12u);
}

TEST_F(Cells, DrawBoxWritesOnlyTheBorderInBothLineSets) {
  struct Case {
    FrameStyle lines;
    uint8_t tl, h, tr, v, bl, br;
  };
  // For FrameStyle::None DrawBox still draws a border, with the single-line characters, whereas
  // FillFrame leaves the border out.
  for (const Case& c : {Case{FrameStyle::Double, 201, 205, 187, 186, 200, 188},
                        Case{FrameStyle::Single, 218, 196, 191, 179, 192, 217},
                        Case{FrameStyle::None, 218, 196, 191, 179, 192, 217}}) {
    SCOPED_TRACE(int(c.lines));
    platform::displayReset();
    fillWithPattern();
    const auto before = screen();
    DrawBox(5, 10, 8, 14, c.lines, 0x1E);
    EXPECT_EQ(text(5, 10, 5), char(c.tl) + std::string(3, char(c.h)) + char(c.tr));
    EXPECT_EQ(text(8, 10, 5), char(c.bl) + std::string(3, char(c.h)) + char(c.br));
    for (int row = 6; row <= 7; ++row) {
      EXPECT_EQ(ch(row, 10), c.v);
      EXPECT_EQ(ch(row, 14), c.v);
    }
    // 5 + 5 + 2 + 2 border cells, all in attr; the 3 x 2 inside keeps its cells.
    EXPECT_EQ(changedCells(before, screen()).size(), 14u);
    // A box that also cleared its inside would fail here. The copy is one flat list of rows, so
    // cell (6, 11) is found at (6 - 1) * 80 + 11 - 1 = 410.
    for (int row = 6; row <= 7; ++row) {
      for (int col = 11; col <= 13; ++col) {
        EXPECT_EQ(ch(row, col), before[(row - 1) * 80 + col - 1].ch);
      }
    }
    EXPECT_EQ(attr(5, 10), 0x1E);
    EXPECT_EQ(attr(7, 14), 0x1E);
  }
}

// The smallest width that has two separate sides: no horizontal line character fits between the
// corners, and columns 39 and 42 must stay blank.
TEST_F(Cells, DrawBoxTwoColumnsWideHasCornersSideBySide) {
  DrawBox(3, 40, 6, 41, FrameStyle::Double, 52);
  EXPECT_EQ(text(3, 40, 2), (std::string{char(201), char(187)}));
  EXPECT_EQ(text(4, 40, 2), (std::string{char(186), char(186)}));
  EXPECT_EQ(text(5, 40, 2), (std::string{char(186), char(186)}));
  EXPECT_EQ(text(6, 40, 2), (std::string{char(200), char(188)}));
  EXPECT_EQ(ch(3, 39), ' ');
  EXPECT_EQ(ch(3, 42), ' ');
}

// PutText behaves as if the screen were one line of 2000 cells, starting at (row - 1) * 80 + col -
// 1. For {0, 79, "abcd"} that is -2, so a and b fall before the screen, while c and d land in
// cells 0 and 1, the first two of row 1. {1, 81} gives 80, which is row 2, column 1, and {26, 1}
// gives 2000, just past the last cell.
TEST_F(Cells, PutTextWrapsToTheNextRowAndStopsAtTheEndOfTheScreen) {
  struct Case {
    int row, col;
    std::string text;
    std::vector<Pos> written;  // where the characters land, in order; the rest is dropped
  };
  // Lower case: the pattern on the screen is upper case, so every written cell changes.
  const Case cases[] = {
      {24, 79, "abc", {{24, 79}, {24, 80}, {25, 1}}},
      {25, 80, "abc", {{25, 80}}},
      {25, 79, "abcdef", {{25, 79}, {25, 80}}},
      {1, 1, "ab", {{1, 1}, {1, 2}}},
      {1, 0, "abc", {{1, 1}, {1, 2}}},  // column 0 of row 1 lies before the screen
      {2, 0, "ab", {{1, 80}, {2, 1}}},  // column 0 of row 2 is the last cell of row 1
      {1, 81, "a", {{2, 1}}},
      {26, 1, "abc", {}},
      {-5, 1, "abc", {}},
      {0, 79, "abcd", {{1, 1}, {1, 2}}},
      {12, 1, std::string(300, 'x'), {}},  // checked by count below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    platform::displayReset();
    fillWithPattern();
    const auto before = screen();
    PutText(c.row, c.col, c.text);
    const auto changed = changedCells(before, screen());
    // The long text has no list of cells, only a count. From row 12 it fills three rows and 60
    // cells of row 15, so none of its 300 characters is dropped.
    if (c.text.size() == 300) {
      EXPECT_EQ(changed.size(), 300u);
      continue;
    }
    EXPECT_EQ(changed, c.written);
    // A dropped character is missing either from the front or from the back of the text. For {1,
    // 0, "abc"} one is lost in front, so the first written cell must hold text[1], the b; for {25,
    // 79, "abcdef"} the loss is at the end and the index needs no shift.
    const std::size_t skipped = c.text.size() - c.written.size();
    for (std::size_t i = 0; i < c.written.size(); ++i) {
      const auto [row, col] = c.written[i];
      // Leading characters before the screen are the dropped ones.
      const std::size_t index = (c.row < 1 || (c.row == 1 && c.col < 1)) ? i + skipped : i;
      EXPECT_EQ(ch(row, col), uint8_t(c.text[index]));
      EXPECT_EQ(attr(row, col), before[(row - 1) * 80 + col - 1].attr);
    }
  }
}

TEST_F(Cells, PutTextEndsAtAZeroByte) {
  // The explicit length 5 keeps the zero byte and CD inside the view; without it the view would
  // already end after AB and the test would prove nothing.
  PutText(3, 3, std::string_view("AB\0CD", 5));
  EXPECT_EQ(text(3, 3, 4), "AB  ");
}

// The length is halved with rounding down: 21 characters start at 40 - 10 = 30, and 7 characters
// start at 40 - 3 = 37.
TEST_F(Cells, PutTextCentredStartsHalfTheLengthLeftOfTheCentre) {
  PutTextCentred(15, 40, "Computing Flight Plan");
  EXPECT_EQ(ch(15, 29), ' ');
  EXPECT_EQ(text(15, 30, 21), "Computing Flight Plan");
  PutTextCentred(16, 40, "1234567");
  EXPECT_EQ(text(16, 37, 7), "1234567");
  EXPECT_EQ(ch(16, 36), ' ');
}

TEST_F(Cells, SaveRectUsesTheCellBufferLayoutAndRestoreRectPutsItBack) {
  fillWithPattern();
  const auto before = screen();
  std::vector<uint8_t> buffer(CellBufferSize(3, 5, 4, 7));
  ASSERT_EQ(buffer.size(), 2u * 3u * 2u);
  SaveRect(3, 5, 4, 7, buffer.data());
  for (int row = 3; row <= 4; ++row) {
    for (int col = 5; col <= 7; ++col) {
      // Two bytes for each cell, character first and attribute second, row after row without gaps.
      // Cell (4, 6) is at ((4 - 3) * 3 + 6 - 5) * 2 = 8.
      const std::size_t at = (std::size_t(row - 3) * 3 + std::size_t(col - 5)) * 2;
      EXPECT_EQ(buffer[at], ch(row, col));
      EXPECT_EQ(buffer[at + 1], attr(row, col));
    }
  }
  // Overwriting the whole screen first means that the old content can only come back from the
  // buffer.
  FillRect(1, 1, 25, 80, '.', 0);
  RestoreRect(3, 5, 4, 7, buffer.data());
  for (int row = 3; row <= 4; ++row) {
    for (int col = 5; col <= 7; ++col) {
      EXPECT_EQ(cell(row, col).ch, before[(row - 1) * 80 + col - 1].ch);
      EXPECT_EQ(cell(row, col).attr, before[(row - 1) * 80 + col - 1].attr);
    }
  }
  EXPECT_EQ(ch(3, 4), '.');
  EXPECT_EQ(ch(5, 5), '.');
}

TEST_F(Cells, RectanglesPartlyOffTheScreenTouchOnlyTheCellsOnIt) {
  fillWithPattern();
  // Rows 24-26, columns 79-81: four cells lie on the screen.
  std::vector<uint8_t> buffer(CellBufferSize(24, 79, 26, 81), 0xEE);
  ASSERT_EQ(buffer.size(), 18u);
  SaveRect(24, 79, 26, 81, buffer.data());
  // The buffer keeps the layout of the whole 3 x 3 rectangle, so row 25 starts at byte 6 even
  // though column 81 does not exist. Slots of cells off the screen are skipped and keep the 0xEE
  // they were filled with.
  const std::vector<uint8_t> expected = {
      ch(24, 79), attr(24, 79), ch(24, 80), attr(24, 80), 0xEE, 0xEE,
      ch(25, 79), attr(25, 79), ch(25, 80), attr(25, 80), 0xEE, 0xEE,
      0xEE,       0xEE,         0xEE,       0xEE,         0xEE, 0xEE};
  EXPECT_EQ(buffer, expected);

  // The four calls below overlap on purpose. RestoreRect puts z in both bytes of the four visible
  // cells, then PaintRect changes only the attribute of (25, 80), which therefore ends as z in
  // colour 9. FillRect reaches the screen at (1, 1) alone.
  const auto before = screen();
  std::vector<uint8_t> stamp(18, 'z');
  RestoreRect(24, 79, 26, 81, stamp.data());
  FillRect(-3, -3, 1, 1, '#', 5);
  PaintRect(25, 80, 40, 90, 9);
  FillRect(5, 5, 4, 6, '!', 1);  // empty: bottom above top
  const std::vector<Pos> changed = {{1, 1}, {24, 79}, {24, 80}, {25, 79}, {25, 80}};
  EXPECT_EQ(changedCells(before, screen()), changed);
  EXPECT_EQ(ch(1, 1), '#');
  EXPECT_EQ(cell(25, 80).ch, 'z');
  EXPECT_EQ(cell(25, 80).attr, 9);
  EXPECT_EQ(CellBufferSize(5, 5, 4, 6), 0u);
}

TEST_F(Cells, WholeRowsAndRowsShiftedOffTheLeftEdgeRoundTrip) {
  struct Case {
    int top, left, bottom, right;
  };
  // Each rectangle is 80 columns wide, but only the first two cover whole screen rows. The shifted
  // ones catch code that takes a width of 80 as leave to copy the rows as one block.
  for (const Case& c :
       {Case{1, 1, 25, 80}, Case{3, 1, 5, 80}, Case{3, 0, 5, 79}, Case{0, 2, 2, 81}}) {
    SCOPED_TRACE(std::to_string(c.left) + ".." + std::to_string(c.right));
    platform::displayReset();
    fillWithPattern();
    const auto before = screen();
    std::vector<uint8_t> buffer(CellBufferSize(c.top, c.left, c.bottom, c.right), 0xEE);
    SaveRect(c.top, c.left, c.bottom, c.right, buffer.data());
    const int width = c.right - c.left + 1;
    for (int row = std::max(c.top, 1); row <= std::min(c.bottom, 25); ++row) {
      for (int col = std::max(c.left, 1); col <= std::min(c.right, 80); ++col) {
        // The offset counts from the unclipped corner: with left 0, the cell in row 3, column 1 is
        // at byte 2, not 0.
        const std::size_t at =
            (std::size_t(row - c.top) * std::size_t(width) + std::size_t(col - c.left)) * 2;
        ASSERT_EQ(buffer[at], ch(row, col)) << row << "," << col;
        ASSERT_EQ(buffer[at + 1], attr(row, col)) << row << "," << col;
      }
    }
    FillRect(1, 1, 25, 80, '.', 0);
    RestoreRect(c.top, c.left, c.bottom, c.right, buffer.data());
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        // Cells outside must keep the dot. In the case with columns 0 to 79 that includes column
        // 80 of rows 3 to 5, where a wrapped copy would show.
        const bool inside = row >= c.top && row <= c.bottom && col >= c.left && col <= c.right;
        ASSERT_EQ(ch(row, col), inside ? before[std::size_t((row - 1) * 80 + col - 1)].ch : '.');
      }
    }
  }
}

TEST_F(Cells, PaintRectKeepsCharacters) {
  PutText(4, 4, "abc");
  PaintRect(4, 4, 4, 6, 79);
  EXPECT_EQ(text(4, 4, 3), "abc");
  EXPECT_EQ(attr(4, 4), 79);
  EXPECT_EQ(attr(4, 6), 79);
  EXPECT_EQ(attr(4, 7), 7);
}

TEST_F(Cells, PaintRunCombinesColoursAndRunsOnAcrossRows) {
  struct Case {
    int fg, bg;
    uint8_t attr;
  };
  // The attribute is background * 16 + foreground: 12 * 16 + 15 = 207 and 3 * 16 + 4 = 52. Four
  // cells from (10, 79) end at (11, 2), so (11, 3) keeps 7.
  for (const Case& c : {Case{15, 12, 207}, Case{14, 9, 158}, Case{7, 0, 7}, Case{4, 3, 52}}) {
    PaintRun(10, 79, 0, c.fg, c.bg, 4);
    EXPECT_EQ(attr(10, 79), c.attr);
    EXPECT_EQ(attr(10, 80), c.attr);
    EXPECT_EQ(attr(11, 1), c.attr);
    EXPECT_EQ(attr(11, 2), c.attr);
    EXPECT_EQ(attr(11, 3), 7);
  }
  const auto before = screen();
  // The run is cut at the end of the screen: only (25, 79) and (25, 80) are left of the 1000
  // cells.
  PaintRun(25, 79, 0, 1, 1, 1000);
  PaintRun(1, 1, 1, 1, 1, 10);  // another page: not shown, not written
  EXPECT_EQ(changedCells(before, screen()).size(), 2u);
}

TEST_F(Cells, ReadCharAtReadsPageZeroOnly) {
  PutText(7, 20, "Q");
  PutTextPage(7, 21, 0, "R");
  PutTextPage(7, 22, 2, "S");
  EXPECT_EQ(ReadCharAt(7, 20, 0), 'Q');
  EXPECT_EQ(ReadCharAt(7, 21, 0), 'R');
  // The blank shows that the text for page 2 was not written to the visible page. A read from
  // another page or from off the screen gives 0 instead of a blank.
  EXPECT_EQ(ReadCharAt(7, 22, 0), ' ');
  EXPECT_EQ(ReadCharAt(7, 20, 1), 0);
  EXPECT_EQ(ReadCharAt(26, 1, 0), 0);
  EXPECT_EQ(ReadCharAt(0, 1, 0), 0);
  cell(1, 1).ch = 0xC9;
  EXPECT_EQ(ReadCharAt(1, 1, 0), 0xC9);  // characters above 127 read as 128-255
}

TEST_F(Cells, ExtremeCoordinatesAreClippedWithoutOverflow) {
  // Widths such as hi - lo and cell numbers such as lo * 80 do not fit in an int, so clipping has
  // to come first or the sums need a wider type.
  const int lo = INT_MIN, hi = INT_MAX;
  DrawBox(lo, lo, hi, hi, FrameStyle::Double, 1);  // its border lies off the screen
  FillFrame(lo, lo, hi, hi, 9, FrameStyle::Double, 9);
  EXPECT_EQ(ch(1, 1), ' ');
  EXPECT_EQ(attr(25, 80), 9);
  DrawBox(hi, hi, hi, hi, FrameStyle::Single, 1);
  DrawBox(lo, lo, lo, lo, FrameStyle::Single, 1);
  DrawBox(1, hi - 1, 3, hi, FrameStyle::Single, 1);
  PaintRect(lo, lo, hi, hi, 3);
  EXPECT_EQ(attr(13, 40), 3);
  // The calls from here to the end must leave the screen alone. Even a run of hi cells from (lo,
  // lo) ends far before the first cell, as lo * 80 is about -172 billion and hi only about 2
  // billion.
  const auto before = screen();
  PutText(hi, hi, "abc");
  PutText(lo, lo, "abc");
  PutTextCentred(lo, lo, "abc");
  PutTextCentred(hi, hi, "abc");
  PaintRun(lo, lo, 0, 1, 1, hi);
  PaintRun(hi, hi, 0, 1, 1, hi);
  PaintRun(26, 1, 0, hi, lo, 5);
  EXPECT_EQ(ReadCharAt(hi, hi, 0), 0);
  EXPECT_EQ(ReadCharAt(lo, lo, 0), 0);
  // The size covers the rectangle as given, not its visible part: one cell off the screen still
  // counts 2 bytes.
  EXPECT_EQ(CellBufferSize(lo, lo, lo, lo), 2u);
  EXPECT_TRUE(changedCells(before, screen()).empty());
}

}  // namespace
}  // namespace screen
