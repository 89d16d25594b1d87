// logshow as the planner runs it: on a terminal, over a log that logcalc wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/plan/work_files.h"
#include "tests/harness/program_session.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

using common::Endpoint;
using common::formatWaypoint;
using common::kRouteFile;
using common::Waypoint;
using common::writeEndpointFile;
using common::writeWindFile;

namespace {

const char* const kLog = "fplanout.$$$";

// The log of a flight from Albuquerque to Denver over `count` navaids, written by logcalc
// with `fuel` on board.
std::string computedLog(int count, const char* fuel = "60") {
  // The input files, the logcalc run and the reading of its log all belong to this directory, so
  // it has to live until the log's bytes are in the returned string.
  ScratchDir dir;
  auto airport = [](const char* ident, float lat, float lon) {
    Endpoint e;
    e.ident = ident;
    e.name = "AIRPORT";
    e.city = "CITY";
    e.state = "NM";
    e.fss = "ABQ";
    e.latitude = lat;
    e.longitude = lon;
    e.elevation = 5355;
    e.ctaf = 118.1f;
    return e;
  };
  std::string error;
  EXPECT_TRUE(
      writeEndpointFile(airport("KABQ", 35.04f, 106.61f), airport("KDEN", 39.86f, 104.67f), error));
  std::string route;
  for (int i = 0; i < count; ++i) {
    Waypoint w;
    w.ident = "N" + std::to_string(i);
    // Longitude is positive to the west, so taking from it moves each navaid toward Denver: N0
    // lies at 35.10, 106.60 and N19 at 35.67, 106.41.
    w.latitude = 35.1f + 0.03f * float(i);
    w.longitude = 106.6f - 0.01f * float(i);
    w.frequency = 116.1f;
    w.name = "NAVAID";
    w.state = "NM";
    w.navType = "VORTAC";
    route += formatWaypoint(w) + "\r\n";
  }
  // The route, endpoint and wind files have to be in place before logcalc runs.
  ScratchDir::write(kRouteFile, route);
  EXPECT_TRUE(writeWindFile({}, error));
  ProgramRun run = runProgram("logcalc", {"085", "120", fuel, "G", "080", "0500", "9.5"});
  EXPECT_EQ(run.status, 0) << run.err;
  return ScratchDir::read(kLog);
}

// Counts line feeds, so it equals the viewer's line count only when the last line is ended too:
// "a\r\nb" gives 1.
int lineCount(const std::string& bytes) {
  int n = 0;
  for (char c : bytes) n += c == '\n';
  return n;
}

TEST(Logshow, PagesThroughTheLogWithItsBoxGlyphs) {
  std::string log = computedLog(20);
  int lines = lineCount(log);
  // Above 46 lines PgDn moves a whole page, to 24-46, and End still has further to go, so each key
  // leads to a different range to wait for.
  ASSERT_GT(lines, 46);
  // The viewer draws in its own time. Each key is therefore followed by a wait for the range it
  // leads to, or the cells read next could still be those of the old page.
  harness::Session s({.program = "logshow", .files = {{kLog, log}}});
  ASSERT_TRUE(s.waitForText("Lines 1-23 of " + std::to_string(lines)));
  EXPECT_EQ(s.screenRow(1).substr(0, 19), "From KABQ  to KDEN ");
  // The table's lines as the terminal draws them, and as bytes in the display cells.
  EXPECT_EQ(s.screenRow(4).substr(0, 3), "╔");
  // screenRow gives UTF-8, where one box glyph takes three bytes, hence substr(0, 3); ch gives the
  // code page 437 byte, and 201, 203 and 186 are ╔, ╦ and ║.
  EXPECT_EQ(s.ch(4, 1), 201);
  EXPECT_EQ(s.ch(4, 28), 203);
  EXPECT_EQ(s.ch(5, 1), 186);

  s.press(harness::Key::PgDn);
  ASSERT_TRUE(s.waitForText("Lines 24-46 of"));
  s.press(harness::Key::End);
  // The last page holds 23 lines, counting both ends: a log of 60 lines would show 38-60.
  ASSERT_TRUE(s.waitForText("Lines " + std::to_string(lines - 22) + "-" + std::to_string(lines)));
  EXPECT_EQ(s.ch(23, 1), 200);  // the bottom border on the last row
  EXPECT_EQ(s.screenRow(23).substr(0, 3), "╚");
  s.press(harness::Key::Home);
  ASSERT_TRUE(s.waitForText("Lines 1-23 of"));
  EXPECT_EQ(s.screenRow(1).substr(0, 19), "From KABQ  to KDEN ");
  s.press(harness::Key::Down);
  ASSERT_TRUE(s.waitForText("Lines 2-24 of"));
  s.press(harness::Key::Up);
  ASSERT_TRUE(s.waitForText("Lines 1-23 of"));

  // ICANON makes the terminal hand over input a line at a time, so it must be off for a single key
  // to reach the viewer without Enter.
  EXPECT_EQ(s.terminalModes().c_lflag & ICANON, 0u) << "raw while it runs";
  s.press(harness::Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  // Checked after waitExit, because the modes are put back only as the program leaves.
  EXPECT_NE(s.terminalModes().c_lflag & ICANON, 0u) << "terminal put back";
}

// The fuel check under the summary and the fuel unit, in view when the log opens.
TEST(Logshow, ShowsTheFuelCheckUnderTheSummary) {
  struct Case {
    const char* fuel;
    const char* row3;
  } cases[] = {{"20", "** INADEQUATE FUEL FOR TRIP **"}, {"60", ""}};
  // The two runs differ only in the fuel argument. The table's border stays on row 4 in both, so
  // with enough fuel row 3 is blank and not left out.
  for (const Case& c : cases) {
    harness::Session s({.program = "logshow", .files = {{kLog, computedLog(3, c.fuel)}}});
    ASSERT_TRUE(s.waitForText("Lines 1-23 of")) << c.fuel;
    EXPECT_NE(s.screenRow(1).find(std::string("Fuel on Board ") + c.fuel + ".0 GAL"),
              std::string::npos)
        << s.screenRow(1);
    const std::string row3 = s.screenRow(3);
    // Trims the blanks on the right. On a blank row find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the result is the empty string that the second case expects.
    EXPECT_EQ(row3.substr(0, row3.find_last_not_of(' ') + 1), c.row3) << c.fuel;
    EXPECT_EQ(s.screenRow(4).substr(0, 3), "╔") << c.fuel;
    s.press(harness::Key::Esc);
    EXPECT_EQ(s.waitExit(), 0);
  }
}

TEST(Logshow, LeavesTheScreenItFound) {
  harness::Session s({.program = "logshow", .files = {{kLog, "From KABQ  to KDEN \r\n"}}});
  // Without this wait the last check would also pass if the log had never been drawn.
  ASSERT_TRUE(s.waitForText("From KABQ"));
  s.press(harness::Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(s.displayRow(1).find("From"), std::string::npos);
}

TEST(Logshow, QAndShiftQLeaveAsEscDoes) {
  // Leaving ends the program, so each letter needs a session of its own.
  for (const char* quit : {"q", "Q"}) {
    harness::Session s({.program = "logshow", .files = {{kLog, "From KABQ  to KDEN \r\n"}}});
    ASSERT_TRUE(s.waitForText("From KABQ"));
    s.type(quit);
    EXPECT_EQ(s.waitExit(), 0) << quit;
    EXPECT_EQ(s.displayRow(1).find("From"), std::string::npos) << quit;
  }
}

TEST(Logshow, MissingLogSaysSoAndWaitsForAKey) {
  harness::Session s({.program = "logshow"});
  ASSERT_TRUE(s.waitForText("Hit any key to return"));
  EXPECT_NE(s.screenRow(14).find("Unable to open fplanout.$$$"), std::string::npos);
  // 52 is 0x34, red on cyan.
  EXPECT_EQ(s.attr(13, 21), 52);
  s.settle();
  // Still running with no key sent shows that the program waits for one and does not leave by
  // itself.
  EXPECT_TRUE(s.running());
  s.type("x");
  EXPECT_EQ(s.waitExit(), 255);
  EXPECT_EQ(s.displayRow(14).find("Unable"), std::string::npos);
}

TEST(Logshow, WithoutATerminalWritesTheLogAsItIs) {
  ScratchDir dir;
  std::string log = "From KABQ  to KDEN \r\n\xc9\xcd\xbb\r\n";
  // The log mixes CR LF ends with bytes above 127, so a translation of line ends or of the code
  // page would break the comparison.
  ScratchDir::write(kLog, log);
  ProgramRun run = runProgram("logshow", {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, log);

  // The second run finds no log. Without a terminal there is no box and no wait for a key, only
  // the message on stderr and status 255.
  std::remove(kLog);
  run = runProgram("logshow", {});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Unable to open fplanout.$$$\n");
}

}  // namespace
