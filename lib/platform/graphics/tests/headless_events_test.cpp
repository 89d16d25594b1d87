// The events file of the headless target, and the graphics setting.
#include <gtest/gtest.h>

#include "platform/base/pc_keys.h"
#include "platform/graphics/graphics_setting.h"
#include "platform/graphics/headless/headless_events.h"

namespace platform::graphics {
namespace {

// Feeds event scripts, key names and graphics settings as plain strings to parseEvents,
// keyWordOfName and parseGraphicsSetting, and checks what comes back. A script gives either its
// events or an error with the event list empty, so the good script has its error checked before
// its events are indexed. Script and key name tests rest on the same key word: scan code in the
// high byte, character in the low byte. The tests share no state and may run in any order.
TEST(HeadlessEvents, ReadsEveryKindOfLine) {
  const EventScript script = parseEvents(
      "key Escape\r\n"
      "\n"
      "key Shift-Up\n"
      "key Alt-V\n"
      "text kpao 1\n"
      "move 639 479\n"
      "click 10 20 both\n"
      "click 0 0 right");
  ASSERT_EQ(script.error, "");
  // Eight lines give seven events: the blank one is skipped, the carriage return after Escape is
  // dropped and the last line needs no newline. ASSERT stops the test on a wrong count, before the
  // indexing below.
  ASSERT_EQ(script.events.size(), 7u);
  EXPECT_EQ(script.events[0].word, key::kEsc);
  EXPECT_EQ(script.events[1].word, 0x4838);  // scan 72, character '8'
  EXPECT_EQ(script.events[2].word, 0x2F00);
  EXPECT_EQ(script.events[3].kind, HeadlessEvent::Text);
  EXPECT_EQ(script.events[3].text, "kpao 1");
  EXPECT_EQ(script.events[4].kind, HeadlessEvent::Move);
  EXPECT_EQ(script.events[4].x, 639);
  EXPECT_EQ(script.events[4].y, 479);
  EXPECT_EQ(script.events[5].kind, HeadlessEvent::Click);
  // Left is 1 and right is 2, so both is 1 + 2 = 3.
  EXPECT_EQ(script.events[5].buttons, 3);
  EXPECT_EQ(script.events[6].buttons, 2);
}

TEST(HeadlessEvents, EveryKeyNameHasItsWord) {
  struct Name {
    const char* name;
    uint16_t word;
  };
  // Shift keeps the scan code of a cursor key and fills in the character: Down is 0x5000,
  // Shift-Down 0x5032 with '2' in the low byte. The Alt words have 0 there.
  const Name names[] = {
      {"Enter", 0x1C0D},      {"F1", 0x3B00},          {"F2", 0x3C00},
      {"Up", 0x4800},         {"Down", 0x5000},        {"Left", 0x4B00},
      {"Right", 0x4D00},      {"Home", 0x4700},        {"End", 0x4F00},
      {"PgUp", 0x4900},       {"PgDn", 0x5100},        {"Ins", 0x5200},
      {"Alt-J", 0x2400},      {"Alt-N", 0x3100},       {"Alt-P", 0x1900},
      {"Alt-R", 0x1300},      {"Alt-X", 0x2D00},       {"Shift-Down", 0x5032},
      {"Shift-Left", 0x4B34}, {"Shift-Right", 0x4D36}, {"Shift-Home", 0x4737},
      {"Shift-End", 0x4F31},  {"Shift-PgUp", 0x4939},  {"Shift-PgDn", 0x5133},
      {"Shift-Ins", 0x5230},
  };
  for (const Name& n : names) EXPECT_EQ(keyWordOfName(n.name), n.word) << n.name;
  // Names are case-sensitive, and 0 is the answer for an unknown name.
  EXPECT_EQ(keyWordOfName("escape"), 0);
}

TEST(HeadlessEvents, ABadLineIsRefusedWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"key Escape\nkey Esc\n", "line 2: unknown key \"Esc\""},
      {"key\n", "line 1: unknown key \"\""},
      {"key Up Down\n", "line 1: one key name expected"},
      {"text\n", "line 1: text without characters"},
      {"text a\tb\n", "line 1: text holds a character that cannot be typed"},
      {"move 640 0\n", "line 1: X Y expected, a pixel within 0-639 and 0-479"},
      {"move 0 -1\n", "line 1: X Y expected, a pixel within 0-639 and 0-479"},
      {"move 99999999999999999999 0\n", "line 1: X Y expected, a pixel within 0-639 and 0-479"},
      {"move 1x 2\n", "line 1: X Y expected, a pixel within 0-639 and 0-479"},
      {"move 1 2 3\n", "line 1: too many words"},
      {"click 1 2\n", "line 1: button left, right or both expected"},
      {"click 1 2 middle\n", "line 1: button left, right or both expected"},
      {"\n\npress 1 2\n", "line 3: unknown event \"press\" (key, text, move or click expected)"},
      {"key \x1b[A\n", "line 1: unknown key \"?[A\""},
  };
  for (const Case& c : cases) {
    const EventScript script = parseEvents(c.text);
    EXPECT_EQ(script.error, c.error) << c.text;
    // The first case has a good line before the bad one: its event must be dropped too.
    EXPECT_TRUE(script.events.empty()) << c.text;
  }
}

TEST(GraphicsSetting, NamesTheTargetOrSaysHowToSetOne) {
  struct Case {
    const char* value;
    bool display;
    GraphicsSetting::Kind kind;
    const char* dirOrError;
  };
  // The directory is all that follows "headless ", inner spaces included. An empty value is Auto
  // with or without a display.
  const Case cases[] = {
      {"", true, GraphicsSetting::Auto, ""},
      {"window", false, GraphicsSetting::Window, ""},
      {"headless out/frames dir", false, GraphicsSetting::Headless, "out/frames dir"},
      {"", false, GraphicsSetting::Auto, ""},
      {"headless", true, GraphicsSetting::Invalid,
       "graphics = headless needs a directory: \"graphics = headless DIR\""},
      {"terminal", true, GraphicsSetting::Terminal, ""},
      {"auto", false, GraphicsSetting::Auto, ""},
      {"window 2", true, GraphicsSetting::Invalid,
       "graphics = window 2 is not a graphics target: use \"window\", \"terminal\", "
       "\"headless DIR\" or \"auto\" in platform.cfg"},
      {"x\x1b", true, GraphicsSetting::Invalid,
       "graphics = x? is not a graphics target: use \"window\", \"terminal\", \"headless DIR\" "
       "or \"auto\" in platform.cfg"},
  };
  for (const Case& c : cases) {
    const GraphicsSetting s = parseGraphicsSetting(c.value, c.display);
    EXPECT_EQ(s.kind, c.kind) << c.value;
    // dirOrError is compared with the error for Invalid and with the directory for the other
    // kinds.
    EXPECT_EQ(s.kind == GraphicsSetting::Invalid ? s.error : s.dir, c.dirOrError) << c.value;
  }
}

}  // namespace
}  // namespace platform::graphics
