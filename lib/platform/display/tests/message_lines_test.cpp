// A long message laid out from its end: the last line always ends the message.
#include "platform/display/message_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/display/console.h"
#include "platform/display/display.h"
#include "tests/support/case_names.h"

namespace {

struct Layout {
  const char* name;
  const char* text;
  // width is the number of characters in a row and maxLines the number of rows that may be used.
  int width, maxLines;
  std::vector<std::string> lines;
};
// gtest prints a parameter through this function, so a failing case shows its name instead of the
// raw bytes of the struct.
void PrintTo(const Layout& c, std::ostream* os) { *os << c.name; }

class MessageLines : public ::testing::TestWithParam<Layout> {};

TEST_P(MessageLines, EndOnTheLastLine) {
  const Layout& c = GetParam();
  EXPECT_EQ(platform::messageLines(c.text, c.width, c.maxLines), c.lines);
}

// Rows fill from the end. "one two three four" in two rows of 9 puts "four" last, because "three
// four" is 10 characters; "two three" is exactly 9 and goes above it, and "one" is lost. In the
// same way "cdefgh" at width 4 is cut to "efgh" with "cd" above.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLines,
    ::testing::Values(
        Layout{"fits as it stands", "Hit any key ", 12, 3, {"Hit any key "}},
        Layout{"one over breaks at the last blank", "abc defg hij", 11, 3, {"abc", "defg hij"}},
        Layout{"a line begins exactly at a word", "abcd efgh", 4, 3, {"abcd", "efgh"}},
        Layout{"the last line is the fullest", "aa bb cc dd", 8, 3, {"aa", "bb cc dd"}},
        Layout{"runs of blanks at a break go", "aa   bb", 4, 3, {"aa", "bb"}},
        Layout{"a word longer than the row is cut", "ab cdefgh", 4, 3, {"ab", "cd", "efgh"}},
        Layout{"out of rows the first keeps the end of what is left",
               "one two three four",
               9,
               2,
               {"two three", "four"}},
        Layout{"a quoted setting stays whole",
               "set \"a = b\" in x",
               10,
               3,
               {"set", "\"a = b\"", "in x"}},
        Layout{
            "a quote longer than the row breaks inside", "\"aa bb cc\"", 6, 3, {"\"aa", "bb cc\""}},
        Layout{"one row keeps the end", "keep the end", 7, 1, {"the end"}}),
    namedAsPrinted);

// The chart's message without a display: the row it is written on names the setting.
TEST(MessageAt, ALongMessageWrapsUpwardAndItsOwnRowEndsIt) {
  platform::displayReset();
  // Sends console output to the display memory, where the test can read it back. The setting
  // outlasts the test, so it is switched off again at the end.
  platform::consoleUseDisplay(true);
  const std::string message(
      "No graphics for the chart: no window system (DISPLAY and WAYLAND_DISPLAY are not "
      "set), and no terminal to draw in; set \"graphics = window\", \"graphics = terminal\" or "
      "\"graphics = headless DIR\" in platform.cfg");
  platform::messageAt(25, 1, message);
  auto row = [](int r) {
    std::string s;
    for (int c = 0; c < platform::kCols; ++c) s += char(platform::cells()[(r - 1) * 80 + c].ch);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is the
    // empty string expected of row 22.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  };
  // "graphics = terminal" moves down whole although it has blanks inside, which is why row 24
  // stops after the setting before it.
  EXPECT_EQ(row(25), "\"graphics = terminal\" or \"graphics = headless DIR\" in platform.cfg");
  EXPECT_EQ(row(24), "are not set), and no terminal to draw in; set \"graphics = window\",");
  EXPECT_EQ(row(23), "No graphics for the chart: no window system (DISPLAY and WAYLAND_DISPLAY");
  EXPECT_EQ(row(22), "");
  int r = 0, c = 0;
  platform::getCursor(r, c);
  // getCursor counts from 0 while messageAt counts from 1, so 24 is the message's own row, 25.
  EXPECT_EQ(r, 24);
  platform::consoleUseDisplay(false);
}

}  // namespace
