/*
 * Tests the console helpers that place the cursor, clear text and print a centred line, looking at
 * the console's cursor, the screen cells or the bytes written to a stream.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/console.h"
#include "screen/console_ops.h"
#include "screen_fixture.h"

namespace screen {
namespace {

using ConsoleOps = ScreenTest;

TEST_F(ConsoleOps, GotoRowColTakesTheRowFirst) {
  GotoRowCol(12, 30);
  EXPECT_EQ(platform::consoleWhereX(), 30);
  EXPECT_EQ(platform::consoleWhereY(), 12);
  platform::consoleWrite("hi");
  EXPECT_EQ(text(12, 30, 2), "hi");
}

TEST_F(ConsoleOps, ClearToEolAndClearScreen) {
  fillWithPattern();
  // Column 70 up to column 80 is 11 cells; the cell before them and the next row must survive.
  GotoRowCol(3, 70);
  ClearToEol();
  EXPECT_EQ(text(3, 70, 11), std::string(11, ' '));
  EXPECT_NE(ch(3, 69), ' ');
  EXPECT_NE(ch(4, 1), ' ');
  ClearScreen();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(text(row, 1, 80), std::string(80, ' '));
}

std::string printed(std::string_view text, int width) {
  char* data = nullptr;
  std::size_t size = 0;
  // The data and size of a memory stream are sure only after a flush or close, so fclose comes
  // before the copy. The caller owns the buffer and frees it.
  std::FILE* f = open_memstream(&data, &size);
  PrintCentred(f, text, width);
  std::fclose(f);
  std::string s(data, size);
  std::free(data);
  return s;
}

TEST_F(ConsoleOps, PrintCentredPadsHalfTheWidthLessHalfTheText) {
  // 65 / 2 - 31 / 2 = 32 - 15 = 17 blanks.
  EXPECT_EQ(printed("SKYFARER FLIGHT PLAN SUPPLEMENT", 65),
            std::string(17, ' ') + "SKYFARER FLIGHT PLAN SUPPLEMENT");
  EXPECT_EQ(printed("SKYFARER FLIGHT PLAN", 132), std::string(56, ' ') + "SKYFARER FLIGHT PLAN");
  EXPECT_EQ(printed("abc", 7), "  abc");  // 7 / 2 - 3 / 2
  EXPECT_EQ(printed("much longer than the width", 10), "much longer than the width");
  EXPECT_EQ(printed("", 0), "");
}

}  // namespace
}  // namespace screen
