// The terminal's answers taken out of what it sends, keys typed meanwhile kept.
#include "platform/graphics/terminal/terminal_replies.h"

#include <gtest/gtest.h>

namespace {

using platform::graphics::takeReplies;
using platform::graphics::TerminalReplies;

struct AttributesCase {
  const char* name;
  std::string bytes;
  bool seen, sixel;
  std::string back;  // what goes back to the input (typed, or an unfinished answer)
};

// The leading number is the terminal's class, so a 4 there does not mean sixel; only a whole 4
// among the later numbers does.
TEST(TerminalReplies, DeviceAttributesTellSixel) {
  const AttributesCase cases[] = {
      {"xterm vt340", "\x1b[?63;1;2;3;4;6;9;15;18;21;22;28;29c", true, true, ""},
      {"only sixel", "\x1b[?62;4c", true, true, ""},
      {"plain xterm", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28;29c", true, false, ""},
      {"class alone", "\x1b[?1;2c", true, false, ""},
      {"class 4 is not an attribute", "\x1b[?4c", true, false, ""},
      {"attribute 44 is not 4", "\x1b[?62;44;14c", true, false, ""},
      {"empty answer", "\x1b[?c", true, false, ""},
      {"keys around it", "ab\x1b[?62;4cq", true, true, "abq"},
      {"a key's sequence first", "\x1b[A\x1b[?62;4c", true, true, "\x1b[A"},
      {"garbled: no final byte", "\x1b[?62;4", false, false, "\x1b[?62;4"},
      {"garbled: not a CSI", "\x1bO?62;4c", false, false, "\x1bO?62;4c"},
      {"garbled: no question mark", "\x1b[62;4c", false, false, "\x1b[62;4c"},
      {"nothing", "", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string pending = c.bytes, typed;
    TerminalReplies r;
    takeReplies(pending, r, typed);
    EXPECT_EQ(r.attributesSeen, c.seen);
    EXPECT_EQ(r.sixel, c.sixel);
    // Joined, because these cases fix only that no byte is lost or reordered, not whether an
    // unfinished answer sits in typed or in pending.
    EXPECT_EQ(typed + pending, c.back);
  }
}

// The same three variables go through both calls, as in a read loop: the key before the answer is
// handed over at once, the unfinished answer stays in pending and typed is appended to, not
// restarted.
TEST(TerminalReplies, AnAnswerCutOffWaitsForTheRest) {
  std::string pending = "x\x1b[?63;1;", typed;
  TerminalReplies r;
  takeReplies(pending, r, typed);
  EXPECT_FALSE(r.attributesSeen);
  EXPECT_EQ(typed, "x");
  EXPECT_EQ(pending, "\x1b[?63;1;");
  // Completes the answer as 63;1;4, so the attribute that tells sixel arrives only with the second
  // piece.
  pending += "4c";
  takeReplies(pending, r, typed);
  EXPECT_TRUE(r.sixel);
  EXPECT_EQ(pending, "");
  EXPECT_EQ(typed, "x");
}

TEST(TerminalReplies, SizesInPixels) {
  // Both size reports give the height before the width: 6;13;6 is a cell 13 high and 6 wide,
  // 4;520;660 an area 520 high and 660 wide.
  std::string pending = "\x1b[6;13;6t\x1b[4;520;660t\x1b[?62;4c", typed;
  TerminalReplies r;
  takeReplies(pending, r, typed);
  EXPECT_EQ(r.cellWidth, 6);
  EXPECT_EQ(r.cellHeight, 13);
  EXPECT_EQ(r.areaWidth, 660);
  EXPECT_EQ(r.areaHeight, 520);
  EXPECT_TRUE(r.sixel);
  EXPECT_EQ(typed, "");
}

// An answer without its final byte may not be held for ever, or a stream of digits would keep
// pending growing and the keys in it would never arrive.
TEST(TerminalReplies, EndlessDigitsAreNotAnAnswer) {
  std::string pending = "\x1b[?" + std::string(100000, '4'), typed;
  TerminalReplies r;
  takeReplies(pending, r, typed);
  EXPECT_FALSE(r.attributesSeen);
  EXPECT_LT(pending.size(), 200u);  // given up on, handed over as typed
}

TEST(TerminalReplies, PixelMouseReportsKnownOrNot) {
  const struct {
    const char* name;
    std::string bytes;
    bool pixelMouse;
  } cases[] = {
      {"reset", "\x1b[?1016;2$y\x1b[?62;4c", true},
      {"set", "\x1b[?1016;1$y\x1b[?62;4c", true},
      {"always set", "\x1b[?1016;3$y\x1b[?62;4c", true},
      {"always reset", "\x1b[?1016;4$y\x1b[?62;4c", false},
      {"unknown mode", "\x1b[?1016;0$y\x1b[?62;4c", false},
      {"another mode", "\x1b[?1006;2$y\x1b[?62;4c", false},
      {"no answer", "\x1b[?62;4c", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string pending = c.bytes, typed;
    TerminalReplies r;
    takeReplies(pending, r, typed);
    EXPECT_EQ(r.pixelMouse, c.pixelMouse);
    // The attributes follow the mode report in each case, so a report that is not wanted must
    // still be passed over for them to be found.
    EXPECT_TRUE(r.sixel);
    EXPECT_EQ(typed + pending, "");  // no part of an answer is taken for keys
  }
}

}  // namespace
