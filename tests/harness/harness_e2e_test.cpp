// The display platform end to end: screen-probe on a pseudo-terminal, read through its
// display memory and through a terminal emulator.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/pc_keys.h"
#include "tests/harness/program_session.h"

namespace {

using harness::Key;
using harness::Session;
using harness::SessionOptions;

TEST(ProbeOnPty, DrawsFrameInColours) {
  Session s({.program = "screen-probe"});
  ASSERT_TRUE(s.waitForText("screen-probe"));
  s.settle();
  EXPECT_EQ(s.ch(1, 1), 201);
  EXPECT_EQ(s.attr(1, 1), 0x1E);
  EXPECT_EQ(s.screen().cell(1, 1).text, "╔");
  EXPECT_EQ(s.screen().cell(1, 2).text, "═");
  EXPECT_EQ(s.screen().cell(10, 60).text, "╝");
  EXPECT_EQ(s.screen().cell(1, 1).fg, 11);  // yellow: bright ANSI yellow
  EXPECT_EQ(s.screen().cell(1, 1).bg, 4);   // blue
  s.press(Key::F1);
  ASSERT_TRUE(s.waitForText("key 0x3B00"));
  s.alt('x');
  EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace
