// The presenter's bytes, fed to a real terminal emulator, show the display memory.
#include "platform/display/presenter.h"
#include "platform/display/terminfo/terminfo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/base/cp437.h"
#include "platform/display/cp437_ascii.h"
#include "tests/harness/terminal_emulator.h"
#include "tests/support/case_names.h"

namespace {

using harness::ScreenCell;
using harness::TerminalEmulator;
using platform::DisplayMemory;
using platform::kCols;
using platform::kRows;

// The PC keeps blue in bit 0 and red in bit 2, ANSI the other way round, so the table swaps those
// two bits: blue 1 becomes 4, cyan 3 becomes 6, and green 2 stays.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

class Presenting : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    caps = platform::loadTermCaps(GetParam());
    ASSERT_TRUE(caps.canPosition) << GetParam();
    platform::resetDisplayMemory(memory);
  }

  // Presents and returns the bytes written.
  std::string present(const platform::Presenter& p, int rows = kRows, int cols = kCols) {
    std::string out;
    p.update(memory, rows, cols, out);
    // The emulator keeps its screen from one call to the next, so an update that writes only the
    // changes is judged by the whole picture it leaves.
    vt.feed(out);
    return out;
  }

  void randomScreen(unsigned seed) {
    std::mt19937 rng(seed);
    // Every value of both bytes may occur, so blink, bright colours and control-code glyphs are
    // covered. The seed makes the screen repeatable.
    for (auto& c : memory.cells) c = platform::Cell{uint8_t(rng()), uint8_t(rng())};
  }

  bool lastCellUnwritable() const {
    // Such a terminal wraps as soon as the last column is written and offers no string to turn
    // that off, so writing the bottom right cell would scroll the whole screen.
    return caps.autoMargins && !caps.eatNewlineGlitch && caps.rmam.empty();
  }

  // The emulator shows cell (row, col) of the memory (1-based).
  void expectShown(int row, int col, bool utf8 = true) {
    if (row == kRows && col == kCols && lastCellUnwritable()) return;
    // Turns the 1-based position into an index: (25, 80) is 24 * 80 + 79 = 1999, the last cell.
    const platform::Cell want = memory.cells[(row - 1) * kCols + col - 1];
    const ScreenCell got = vt.cell(row, col);
    std::string glyph;
    // Character 0 shows as a blank on the PC, so it is expected as a space.
    if (want.ch == 0 || want.ch == ' ')
      glyph = " ";
    else if (utf8)
      platform::appendUtf8(glyph, want.ch);
    else
      glyph = std::string(1, platform::cp437ToAscii(want.ch));
    std::string shown = got.text.empty() ? " " : got.text;
    // The low four bits are the foreground, the next three the background and the top bit blink:
    // 0x4E is foreground 14 on background 4, not blinking.
    const int fg = want.attr & 15, bg = (want.attr >> 4) & 7;
    SCOPED_TRACE(::testing::Message() << GetParam() << " cell " << row << "," << col << " ch "
                                      << int(want.ch) << " attr " << int(want.attr));
    EXPECT_EQ(shown, glyph);
    EXPECT_EQ(got.blink, bool(want.attr & 0x80) && !caps.blink.empty());
    // With 16 colours the bright bit selects the upper eight, and bold must stay off. With 8
    // colours bold stands for it. For 0x4E that is foreground 11 or bold 3, on background 1 in
    // both cases.
    if (caps.colors >= 16) {
      EXPECT_EQ(got.fg, kAnsiOfPc[fg & 7] + (fg & 8 ? 8 : 0));
      EXPECT_EQ(got.bg, kAnsiOfPc[bg]);
      EXPECT_FALSE(got.bold);
    } else if (caps.colors >= 8) {
      EXPECT_EQ(got.fg, kAnsiOfPc[fg & 7]);
      EXPECT_EQ(got.bg, kAnsiOfPc[bg]);
      EXPECT_EQ(got.bold, bool(fg & 8));
    } else {
      // Without colours only two things survive: brightness as bold, and any background other than
      // black as reverse.
      EXPECT_EQ(got.bold, bool(fg & 8));
      EXPECT_EQ(got.reverse, bg != 0);
    }
  }

  // Hidden, or parked in the last cell where the terminal cannot hide it.
  void expectCursorHidden() {
    if (caps.civis.empty()) {
      EXPECT_EQ(vt.cursorRow(), kRows);
      EXPECT_EQ(vt.cursorCol(), kCols);
    } else {
      EXPECT_FALSE(vt.cursorVisible());
    }
  }

  void expectAllShown(bool utf8 = true) {
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) expectShown(r, c, utf8);
  }

  platform::TermCaps caps;
  DisplayMemory memory;
  TerminalEmulator vt;
};

TEST_P(Presenting, EveryCellOfAFullScreen) {
  platform::Presenter p(caps, true);
  randomScreen(1);
  present(p);
  expectAllShown();
}

TEST_P(Presenting, OneChangedCellWritesAFewDozenBytes) {
  platform::Presenter p(caps, true);
  randomScreen(2);
  present(p);
  // The cursor is moved and presented beforehand, so the measured update has to go to the changed
  // cell, draw it and bring the cursor back within the limit.
  memory.cursorRow = 3;
  memory.cursorCol = 7;
  present(p);
  // Index 12 * 80 + 40 is row 13, column 41 on the emulator.
  memory.cells[12 * kCols + 40] = platform::Cell{0xCD, 0x4E};
  std::string out = present(p);
  EXPECT_LE(out.size(), 40u) << ::testing::PrintToString(out);
  EXPECT_EQ(out.find(caps.clear), std::string::npos);
  expectAllShown();
  // The memory counts the cursor from 0 and the emulator from 1, so (3, 7) shows as (4, 8).
  EXPECT_EQ(vt.cursorRow(), 4);
  EXPECT_EQ(vt.cursorCol(), 8);
  EXPECT_TRUE(present(p).empty());  // nothing changed, nothing written
}

TEST_P(Presenting, ChangesSpreadOverTheScreen) {
  platform::Presenter p(caps, true);
  randomScreen(3);
  present(p);
  std::mt19937 rng(4);
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 30; ++i)
      memory.cells[rng() % (kRows * kCols)] = platform::Cell{uint8_t(rng()), uint8_t(rng())};
    present(p);
  }
  // The screen is compared once, after all rounds, so a cell that an early update left wrong is
  // still found unless a later round happened to rewrite it.
  expectAllShown();
}

TEST_P(Presenting, AChildsPresenterContinuesWhereTheParentLeftOff) {
  platform::Presenter parent(caps, true);
  randomScreen(5);
  present(parent);
  platform::Presenter child(caps, true);  // another program, same display memory
  // A new presenter writes nothing, so the record of what the terminal already shows must travel
  // with the display memory and not with the presenter.
  EXPECT_TRUE(present(child).empty());
  memory.cells[5] = platform::Cell{'C', 0x1F};
  std::string out = present(child);
  EXPECT_LE(out.size(), 40u);
  EXPECT_EQ(out.find(caps.clear), std::string::npos);
  expectAllShown();
}

TEST_P(Presenting, CursorFollowsPositionAndShape) {
  platform::Presenter p(caps, true);
  memory.cursorRow = 9;
  memory.cursorCol = 19;
  present(p);
  EXPECT_TRUE(vt.cursorVisible());
  EXPECT_EQ(vt.cursorRow(), 10);
  EXPECT_EQ(vt.cursorCol(), 20);
  memory.shapeStart = 32;  // what HideCursor sets
  memory.shapeEnd = 0;
  present(p);
  expectCursorHidden();
  memory.shapeStart = 6;
  memory.shapeEnd = 7;
  present(p);
  EXPECT_TRUE(vt.cursorVisible());
  memory.shapeStart = 7;  // start below end: no cursor either
  memory.shapeEnd = 0;
  present(p);
  expectCursorHidden();
  memory.shapeStart = 0;  // a block
  memory.shapeEnd = 7;
  present(p);
  EXPECT_TRUE(vt.cursorVisible());
  // Rows count from 0 to 24 here, so 25 is the first one off the screen.
  memory.cursorRow = 25;  // below the screen: not shown
  present(p);
  expectCursorHidden();
}

TEST_P(Presenting, SmallTerminalGetsANoticeThenARepaintWhenItGrows) {
  platform::Presenter p(caps, true);
  randomScreen(6);
  // The emulator and the size passed to present must change together, since the presenter learns
  // the size only from its arguments.
  vt.resize(24, 80);
  present(p, 24, 80);
  EXPECT_TRUE(vt.contains("at least 80 x 25")) << vt.text();
  EXPECT_TRUE(vt.contains("this one is 80 x 24"));
  EXPECT_TRUE(present(p, 24, 80).empty());  // shown once, not again at every present
  vt.resize(25, 100);
  // No cell has changed since the notice, so the repaint has to come from the change of size
  // alone.
  present(p, 25, 100);
  expectAllShown();
}

TEST_P(Presenting, AsciiStandInsWithoutUtf8) {
  platform::Presenter p(caps, false);
  randomScreen(7);
  std::string out = present(p);
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
  // the comparison.
  for (char c : out) ASSERT_LT(uint8_t(c), 0x80) << "a byte of UTF-8 in an ASCII terminal";
  expectAllShown(false);
}

// vt100 has no colours in terminfo, so it takes the bold and reverse branch of expectShown.
INSTANTIATE_TEST_SUITE_P(Terms, Presenting,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux",
                                           "vt100", "ansi"),
                         namedBy([](const char* term) { return term; }));

TEST(AsciiStandIns, FramesStayFramesAndEveryGlyphIsPrintable) {
  for (int ch = 0; ch < 256; ++ch) {
    char a = platform::cp437ToAscii(uint8_t(ch));
    EXPECT_GE(a, 0x20) << ch;
    EXPECT_LT(a, 0x7f) << ch;
  }
  // Corners, horizontal and vertical lines map to different characters, so a box still looks like
  // one; accented letters fall back to their base letter.
  EXPECT_EQ(platform::cp437ToAscii(201), '+');
  EXPECT_EQ(platform::cp437ToAscii(205), '=');
  EXPECT_EQ(platform::cp437ToAscii(196), '-');
  EXPECT_EQ(platform::cp437ToAscii(186), '|');
  EXPECT_EQ(platform::cp437ToAscii(179), '|');
  EXPECT_EQ(platform::cp437ToAscii(0x82), 'e');
  EXPECT_EQ(platform::cp437ToAscii(0xF8), 'o');
}

}  // namespace
