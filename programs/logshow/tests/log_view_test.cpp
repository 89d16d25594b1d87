// The viewer's page and keys on a memory-only display.
#include "logshow/log_view.h"

#include <gtest/gtest.h>

#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/tests/screen_fixture.h"

using logshow::drawLogPage;
using logshow::LogText;
using logshow::showMissingLog;
using logshow::viewerKey;
using logshow::ViewerStep;
using logshow::viewLog;
using screen::SetCursorPos, screen::GetCursorState, screen::ReadKey;

namespace {

// A key word holds the scan code in its high byte and the character in its low byte. The movement
// keys have character 0, so kUp is 0x4800, while kEsc carries both scan code 1 and character 27.
constexpr uint16_t kUp = 72 << 8, kDown = 80 << 8, kPgUp = 73 << 8, kPgDn = 81 << 8,
                   kHome = 71 << 8, kEnd = 79 << 8, kEsc = 0x011b, kLeft = 75 << 8;

LogText numberedLog(int count) {
  LogText log;
  for (int i = 1; i <= count; ++i) log.lines.push_back("line " + std::to_string(i));
  return log;
}

// The furthest top is the count less the 23 rows, and 0 for a log that fits: 151 lines give 128,
// 24 give 1, 23 or fewer give 0. PgDn from 120 would reach 143 and is held at 128; PgUp from 7
// would reach -16 and is held at 0.
TEST(ViewerKey, MovesThePageNeverPastItsEnds) {
  struct Case {
    uint16_t key;
    int top, count;
    int expected;
  } cases[] = {
      {kDown, 0, 151, 1},  {kUp, 1, 151, 0},       {kUp, 0, 151, 0},    {kDown, 128, 151, 128},
      {kPgDn, 0, 151, 23}, {kPgDn, 120, 151, 128}, {kPgUp, 30, 151, 7}, {kPgUp, 7, 151, 0},
      {kHome, 90, 151, 0}, {kEnd, 0, 151, 128},    {kEnd, 0, 23, 0},    {kEnd, 0, 24, 1},
      {kDown, 0, 10, 0},   {kPgDn, 0, 0, 0},       {kEnd, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ViewerStep step = viewerKey(c.key, c.top, c.count);
    EXPECT_EQ(step.top, c.expected) << std::hex << c.key << std::dec << " from " << c.top;
    // A movement key counts as known even where the page cannot move, as with Down at 128, so it
    // does not beep at the ends.
    EXPECT_TRUE(step.known);
    EXPECT_FALSE(step.leave);
  }
}

TEST(ViewerKey, EscLeavesAndOtherKeysAreNotTheViewers) {
  EXPECT_TRUE(viewerKey(kEsc, 5, 151).leave);
  // A bare letter, Enter, Left and F1: none may move the page or leave.
  for (uint16_t key : {uint16_t('w'), uint16_t(0x1c0d), kLeft, uint16_t(59 << 8)}) {
    ViewerStep step = viewerKey(key, 5, 151);
    EXPECT_FALSE(step.known) << std::hex << key;
    EXPECT_FALSE(step.leave);
    EXPECT_EQ(step.top, 5);
  }
}

// q and Q leave as Esc does, as the keyboard sends them (scan code 16) or as a bare
// character; Alt-Q (no character) and the other letters do not.
TEST(ViewerKey, QLeavesLikeEsc) {
  for (uint16_t key : {uint16_t(0x1071), uint16_t(0x1051), uint16_t('q'), uint16_t('Q')}) {
    ViewerStep step = viewerKey(key, 5, 151);
    EXPECT_TRUE(step.leave) << std::hex << key;
    EXPECT_TRUE(step.known) << std::hex << key;
    EXPECT_EQ(step.top, 5);
  }
  // 0x1000 has the scan code of 0x1071 but a zero low byte, so a match on the scan code alone
  // would take Alt-Q for q.
  for (uint16_t key : {uint16_t(16 << 8), uint16_t('p'), uint16_t('r')})
    EXPECT_FALSE(viewerKey(key, 5, 151).leave) << std::hex << key;
}

class LogViewTest : public ScreenTest {};

TEST_F(LogViewTest, PageShowsTheBytesAsWrittenWithTheLinesInTheirOwnColour) {
  LogText log;
  // The explicit length keeps the NUL at the end of the third line, which a string built from the
  // bare literal would lose.
  log.lines = {"From KLAX  to KBOS ", "\xc9\xcd\xcd\xcb\xbb", std::string("\xba x\x01\x00", 5)};
  // The pattern fills the cells first, so the blank checks below fail if drawLogPage leaves a cell
  // unwritten.
  fillWithPattern();
  drawLogPage(log, 0);
  EXPECT_EQ(text(1, 1, 20), "From KLAX  to KBOS  ");
  EXPECT_EQ(text(2, 1, 6), "\xc9\xcd\xcd\xcb\xbb ");
  EXPECT_EQ(text(3, 1, 5), std::string("\xba x\x01\x00", 5));
  EXPECT_EQ(attr(1, 1), 0x07);
  EXPECT_EQ(attr(2, 1), 0x03);
  EXPECT_EQ(attr(3, 1), 0x03);
  // Colour goes by cell and not by line: in row 3 the border byte in column 1 is 0x03, the x in
  // column 3 is 0x07.
  EXPECT_EQ(attr(3, 3), 0x07);
  // Rows past the end of the log are blank.
  EXPECT_EQ(text(4, 1, 80), std::string(80, ' '));
  EXPECT_EQ(text(23, 1, 80), std::string(80, ' '));
  EXPECT_NE(text(24, 1, 80).find("Lines 1-3 of 3"), std::string::npos);
  EXPECT_NE(text(25, 1, 80).find("Esc Return"), std::string::npos);
}

TEST_F(LogViewTest, KeysPageThroughTheLogUntilEsc) {
  LogText log = numberedLog(151);
  type({kPgDn, kPgDn, kDown, kUp, kDown, kEnd, kPgUp, kUp, 'x', kEsc, 'k'});
  viewLog(log);
  // 46, 47, 46, 47, then the end (128) and a page and a line back up.
  EXPECT_EQ(text(1, 1, 10), "line 105  ");
  EXPECT_EQ(text(23, 1, 10), "line 127  ");
  EXPECT_NE(text(24, 1, 80).find("Lines 105-127 of 151"), std::string::npos);
  EXPECT_EQ(ReadKey(), 'k');  // Esc was the last key the viewer took
}

TEST_F(LogViewTest, QEndsTheViewWhereItStands) {
  for (uint16_t quit : {uint16_t(0x1071), uint16_t(0x1051)}) {
    type({kPgDn, quit, kDown, 'k'});
    viewLog(numberedLog(151));
    EXPECT_EQ(text(1, 1, 9), "line 24  ") << std::hex << quit;
    EXPECT_EQ(ReadKey(), kDown) << "the key after q is not the viewer's";
    EXPECT_EQ(ReadKey(), 'k');
  }
}

TEST_F(LogViewTest, EndShowsTheLastLineOnTheLastRow) {
  LogText log = numberedLog(151);
  type({kEnd, kEsc});
  viewLog(log);
  EXPECT_EQ(text(23, 1, 9), "line 151 ");
  EXPECT_NE(text(24, 1, 80).find("Lines 129-151 of 151"), std::string::npos);
}

TEST_F(LogViewTest, EmptyAndCutLogsSaySo) {
  LogText empty;
  drawLogPage(empty, 0);
  EXPECT_NE(text(24, 1, 80).find("(empty)"), std::string::npos);
  LogText cut = numberedLog(30);
  // With truncated set, the count covers only the lines kept, and the plus sign says that the log
  // went on beyond them.
  cut.truncated = true;
  drawLogPage(cut, 0);
  EXPECT_NE(text(24, 1, 80).find("Lines 1-23 of 30+"), std::string::npos);
}

// What the box says is checked on a terminal (logshow_e2e_test); here, what it leaves.
TEST_F(LogViewTest, MissingLogBoxTakesOneKeyAndLeavesTheScreenAsItWas) {
  // Patterned cells and a cursor away from the corner make anything the box fails to put back show
  // up in the comparison.
  fillWithPattern();
  SetCursorPos(25, 7);
  std::vector<platform::Cell> before = screen();
  // The box may take only 'a'; 'b' must still be in the queue afterwards.
  type({'a', 'b'});
  showMissingLog(common::kNavLogFile);
  EXPECT_TRUE(changedCells(before, screen()).empty());
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, 25);
  EXPECT_EQ(col, 7);
  EXPECT_EQ(ReadKey(), 'b');
}

}  // namespace
