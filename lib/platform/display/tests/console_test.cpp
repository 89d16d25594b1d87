// The console: text in a window of the display, and plain text without one.
#include "platform/display/console.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/base/pc_keys.h"
#include "platform/display/display.h"

#include <unistd.h>

namespace {

using platform::cells;

std::string rowText(int row, int left = 1, int right = 80) {
  std::string s;
  for (int c = left; c <= right; ++c) s += char(cells()[(row - 1) * 80 + c - 1].ch);
  return s;
}
uint8_t attrAt(int row, int col) { return cells()[(row - 1) * 80 + col - 1].attr; }

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::displayReset();
    platform::consoleUseDisplay(true);
  }
  void TearDown() override { platform::consoleUseDisplay(false); }
};

TEST_F(Console, WrapsAndScrollsInsideTheWindow) {
  platform::consoleWindow(11, 5, 20, 7);  // 10 columns, 3 rows
  platform::consoleTextAttr(0x1E);
  platform::consoleWrite("0123456789ABC\nxy\nlast");
  // "0123456789" filled row 5 and scrolled away; the window holds the rest.
  EXPECT_EQ(rowText(5, 11, 20), "ABC       ");
  EXPECT_EQ(rowText(6, 11, 20), "xy        ");
  EXPECT_EQ(rowText(7, 11, 20), "last      ");
  EXPECT_EQ(attrAt(7, 20), 0x1E);  // the new line blank in the text attribute
  EXPECT_EQ(rowText(4), std::string(80, ' '));
  EXPECT_EQ(rowText(5, 1, 10), std::string(10, ' '));
  EXPECT_EQ(rowText(5, 21, 80), std::string(60, ' '));
  EXPECT_EQ(platform::consoleWhereX(), 5);
  EXPECT_EQ(platform::consoleWhereY(), 3);
}

TEST_F(Console, BackspaceReturnAndTab) {
  platform::consoleWrite("abc\b\bX\rY\tZ");
  EXPECT_EQ(rowText(1, 1, 10), "Y       Z ");  // a tab writes blanks, as DOS expanded it
  platform::consoleGotoXY(1, 2);
  platform::consoleWrite("\bq");  // at the left edge Backspace stays
  EXPECT_EQ(rowText(2, 1, 2), "q ");
}

TEST_F(Console, ClearsOnlyTheWindowAndTheRestOfTheLine) {
  platform::consoleWrite(std::string(80 * 3, '#'));
  platform::consoleWindow(5, 2, 10, 3);
  platform::consoleTextAttr(0x47);
  platform::consoleClearScreen();
  EXPECT_EQ(rowText(2), std::string(4, '#') + std::string(6, ' ') + std::string(70, '#'));
  EXPECT_EQ(attrAt(3, 10), 0x47);
  EXPECT_EQ(rowText(1), std::string(80, '#'));
  platform::consoleWindow(1, 1, 80, 25);
  platform::consoleGotoXY(70, 1);
  platform::consoleClearToEol();
  EXPECT_EQ(rowText(1), std::string(69, '#') + std::string(11, ' '));
  EXPECT_EQ(platform::consoleWhereX(), 70);
}

TEST_F(Console, PositionsOutsideTheWindowAreIgnored) {
  platform::consoleWindow(10, 10, 19, 14);
  platform::consoleGotoXY(3, 2);
  EXPECT_EQ(platform::consoleWhereX(), 3);
  platform::consoleGotoXY(11, 1);
  platform::consoleGotoXY(0, 1);
  EXPECT_EQ(platform::consoleWhereX(), 3);
  EXPECT_EQ(platform::consoleWhereY(), 2);
  platform::consoleWindow(70, 1, 90, 5);  // does not fit: the window stays
  platform::consoleWrite("z");
  EXPECT_EQ(cells()[(11 - 1) * 80 + 12 - 1].ch, 'z');
}

TEST_F(Console, WritingTheLastCellScrollsTheScreen) {
  platform::consoleGotoXY(1, 1);
  platform::consoleWrite("top");
  platform::consoleGotoXY(80, 25);
  platform::consoleWrite("!");
  EXPECT_EQ(rowText(24, 80, 80), "!");
  EXPECT_EQ(rowText(25), std::string(80, ' '));
  EXPECT_NE(rowText(1, 1, 3), "top");
}

TEST_F(Console, ColoursAndBlink) {
  platform::consoleTextAttr(0x07);
  platform::consoleTextColor(14 + 128);
  platform::consoleTextBackground(1);
  EXPECT_EQ(platform::consoleTextAttrNow(), 0x9E);
  platform::consoleTextColor(4);
  EXPECT_EQ(platform::consoleTextAttrNow(), 0x14);
}

// A message that does not fit from its column goes on upward in the same columns, row 25
// showing how it ends; the columns left of it are not touched.
TEST_F(Console, MessageAtRow25EndsOnItsRowInItsColumns) {
  platform::consoleTextAttr(0x4F);
  platform::messageAt(25, 75, "Unable to open route$$$.$$$");
  EXPECT_EQ(rowText(25, 75, 80), "$$.$$$");
  EXPECT_EQ(rowText(24, 75, 80), "route$");
  EXPECT_EQ(rowText(23, 75, 80), "open  ");
  EXPECT_EQ(rowText(21, 75, 80), "Unable");
  EXPECT_EQ(attrAt(25, 75), 0x4F);
  EXPECT_EQ(attrAt(21, 80), 0x4F);
  for (int row = 21; row <= 25; ++row) EXPECT_EQ(rowText(row, 1, 74), std::string(74, ' '));
  EXPECT_EQ(rowText(20), std::string(80, ' '));
}

// Above the status line a message keeps to its row, as a prompt among other text must.
TEST_F(Console, MessageAboveRow25IsClippedAtColumn80) {
  platform::messageAt(12, 75, "Unable to open route$$$.$$$");
  EXPECT_EQ(rowText(12, 75, 80), "Unable");
  EXPECT_EQ(rowText(11), std::string(80, ' '));
}

TEST_F(Console, PrintfOfLongText) {
  std::string big(1000, 'w');
  EXPECT_EQ(platform::consolePrintf("%s%d", big.c_str(), 42), 1002);
  // 1002 characters fill 12 rows and 42 columns of the 13th.
  EXPECT_EQ(rowText(13, 39, 43), "ww42 ");
}

TEST_F(Console, ReadLineEchoesAndEdits) {
  platform::consoleGotoXY(1, 3);
  platform::consoleWrite("Enter Search data: ");
  using namespace platform::key;
  platform::injectKeyWords({ofChar('s'), ofChar('p'), ofChar('x'), kBackspace, kLeft, ofChar('r'),
                            kEsc, ofChar('b'), ofChar('o'), ofChar('s'), ofChar('!'), kEnter});
  char line[4];
  EXPECT_EQ(platform::consoleReadLine(line, 3), 3);
  EXPECT_STREQ(line, "bos");  // Esc took "spr" back; the fourth key did not fit
  EXPECT_EQ(rowText(3, 1, 24), "Enter Search data: bos  ");
  EXPECT_EQ(platform::consoleWhereY(), 4);
  EXPECT_EQ(platform::consoleWhereX(), 1);
}

TEST(ConsoleDetached, ReadLineFromStandardInput) {
  platform::displayReset();
  // A pipe on standard input, as when the program is run from a shell with its input sent.
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  int saved = dup(STDIN_FILENO);
  dup2(p[0], STDIN_FILENO);
  const std::string input = "springs\r\nabcdefgh\nlast";
  ASSERT_EQ(write(p[1], input.data(), input.size()), ssize_t(input.size()));
  close(p[1]);
  std::clearerr(stdin);
  char line[6];
  EXPECT_EQ(platform::consoleReadLine(line, 5), 5);
  EXPECT_STREQ(line, "sprin");
  EXPECT_EQ(platform::consoleReadLine(line, 5), 5);
  EXPECT_STREQ(line, "abcde");
  EXPECT_EQ(platform::consoleReadLine(line, 5), 4);
  EXPECT_STREQ(line, "last");
  EXPECT_EQ(platform::consoleReadLine(line, 5), -1);
  dup2(saved, STDIN_FILENO);
  close(saved);
  close(p[0]);
  std::clearerr(stdin);
}

TEST(ConsoleDetached, PlainTextOnTheStandardStreams) {
  platform::displayReset();
  setenv("LC_ALL", "C.UTF-8", 1);
  ::testing::internal::CaptureStdout();
  platform::consoleGotoXY(10, 10);
  platform::consolePrintf("%d\xf8 true\n", 270);
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "270° true\n");
  ::testing::internal::CaptureStderr();
  platform::messageAt(25, 1, "Unable to open origdest.$$$");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Unable to open origdest.$$$\n");
  EXPECT_EQ(rowText(25), std::string(80, ' '));
}

}  // namespace
