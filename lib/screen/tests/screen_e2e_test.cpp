// The screen library on a pseudo-terminal through the real display platform: the menu's
// glyphs and colours as a terminal shows them, keys from terminal sequences, field input
// echoed through the console, and the screen given back at exit.
#include <gtest/gtest.h>

#include "tests/harness/program_session.h"

namespace screen {
namespace {

using harness::Key;
using harness::Session;

TEST(ScreenOnPty, MenuFieldAndExit) {
  Session s({.program = "screen-demo"});
  ASSERT_TRUE(s.waitForText("Call BRIEFER"));
  s.settle();
  // Width 16 ("Call BRIEFER" + 4) centred on 40: columns 32-47, rows 11-15.
  EXPECT_EQ(s.screen().cell(11, 32).text, "┌");
  EXPECT_EQ(s.screen().cell(11, 47).text, "┐");
  EXPECT_EQ(s.screen().cell(15, 32).text, "└");
  EXPECT_EQ(s.attr(11, 32), 30);
  EXPECT_EQ(s.attr(12, 34), 142);            // the bar over the first item
  EXPECT_EQ(s.attr(13, 34), 47);             // hot key of the second
  EXPECT_EQ(s.screen().cell(11, 32).bg, 4);  // blue
  EXPECT_TRUE(s.cursorHidden());
  EXPECT_FALSE(s.screen().cursorVisible());

  s.press(Key::Down);
  s.press(Key::Up);
  s.press(Key::Up);  // wraps to Exit
  s.settle();
  EXPECT_EQ(s.attr(14, 34), 142);
  s.type("c");
  ASSERT_TRUE(s.waitForText("chose C"));

  s.type("f");
  ASSERT_TRUE(s.waitForText("Number:"));
  s.type("1x.5");
  s.press(Key::Backspace);
  s.type("75\n");
  ASSERT_TRUE(s.waitForText("read 4: 1.75"));
  EXPECT_EQ(s.screen().cell(6, 22).text, " ");   // the window is gone
  EXPECT_EQ(s.screen().cell(11, 32).text, "┌");  // and the menu is back

  s.press(Key::Enter);  // Enter on the first item gives its hot key
  ASSERT_TRUE(s.waitForText("chose C"));
  s.type("E");
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_TRUE(s.screen().cursorVisible());
  EXPECT_EQ(s.screenRow(11).find("┌"), std::string::npos);
}

}  // namespace
}  // namespace screen
