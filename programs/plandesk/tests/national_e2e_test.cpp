// The shell on the national data: a coast-to-coast plan in tmux as the pilot flies it, shell
// syntax typed into the form, the waypoint editor's typed winds and INS on a briefing log
// flown in F4, and the times of the start-up and of F2 on a long route.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "common/plan/work_files.h"
#include "common/winds/wind_station_list.h"
#include "common/winds/winds_aloft_log.h"
#include "plandesk/tests/national_run_dir.h"
#include "tests/harness/program_session.h"
#include "tests/harness/tmux_session.h"
#include "tests/support/feet_layout_log.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;
using harness::Key;
using Clock = std::chrono::steady_clock;
using national::National;
using national::RunDir;

namespace {

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

TEST_F(National, CoastToCoastInTmux) {
  if (!harness::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  RunDir run;
  harness::TmuxSession tmux;
  ASSERT_TRUE(tmux.start({harness::programInBuild("plandesk").string()}, run.path()));
  ASSERT_TRUE(tmux.waitForText("F2 Verify", 5000)) << tmux.text();
  tmux.sendKeys({"KLAX", "KBOS", "LAX V16 BOS", "Tab", "Tab", "Tab", "Tab", "085", "120", "60",
                 "Tab", "G", "080", "0500", "9.5"});
  ASSERT_TRUE(tmux.waitForText("9.5", 3000)) << tmux.text();
  tmux.sendKeys({"F2"});
  const fs::path route = run.path() / "route$$$.$$$";
  ASSERT_TRUE(waitFor([&] { return lineCount(readAll(route)) == 143; }, 20000))
      << lineCount(readAll(route)) << " lines\n"
      << tmux.text();
  EXPECT_EQ(lineCount(readAll(run.path() / "origdest.$$$")), 4);
  ASSERT_TRUE(
      waitFor([&] { return tmux.text().find("VERIFICATION") == std::string::npos; }, 10000));

  // The waypoint editor opens on the route; leaving it saves one wind line per point.
  ASSERT_TRUE(tmux.waitForText("KLAX       AIRPORT", 5000)) << tmux.text();
  tmux.sendKeys({"Escape"});
  ASSERT_TRUE(tmux.waitForText("Hit ESC again if you really want to exit", 5000)) << tmux.text();
  tmux.sendKeys({"Escape"});
  ASSERT_TRUE(tmux.waitForText("F2 Verify", 5000)) << tmux.text();
  EXPECT_TRUE(
      waitFor([&] { return lineCount(readAll(run.path() / "planwind.$$$")) == 144; }, 10000))
      << lineCount(readAll(run.path() / "planwind.$$$")) << " wind lines";
  tmux.sendKeys({"F4"});
  ASSERT_TRUE(tmux.waitForText("From KLAX  to KBOS", 10000)) << tmux.text();
  EXPECT_TRUE(fs::exists(run.path() / "fplanout.$$$"));
  tmux.sendKeys({"Escape"});
  ASSERT_TRUE(tmux.waitForText("F2 Verify", 5000)) << tmux.text();

  tmux.sendKeys({"M-x"});
  ASSERT_TRUE(tmux.waitForText("Would you like to update the", 5000)) << tmux.text();
  tmux.sendKeys({"n"});
  ASSERT_TRUE(tmux.waitForText("Hit ALT-X again if you really want to exit", 5000)) << tmux.text();
  tmux.sendKeys({"M-x"});
  ASSERT_TRUE(waitFor([&] { return tmux.format("#{pane_dead}") == "1"; }, 5000)) << tmux.text();
  // tmux does not always reap a program that had the terminal in time to report its status
  // (the pty tests check the 0); when it does, it is 0.
  const std::string status = tmux.format("#{pane_dead_status}");
  if (!status.empty()) {
    EXPECT_EQ(status, "0");
  }
  EXPECT_FALSE(fs::exists(run.path() / "fplanout.$$$"));
  EXPECT_FALSE(fs::exists(run.path() / "info.dft"));
  EXPECT_EQ(lineCount(readAll(route)), 143);
}

TEST_F(National, ShellSyntaxInTheFormIsOnlyText) {
  if (!harness::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  RunDir run;
  harness::TmuxSession tmux;
  ASSERT_TRUE(tmux.start({harness::programInBuild("plandesk").string()}, run.path()));
  ASSERT_TRUE(tmux.waitForText("F2 Verify", 5000)) << tmux.text();
  tmux.sendKeys({"-l", "KLAXKBOSLAX;touch${IFS}r1 $(touch r2) `touch r3`|touch r4&"});
  tmux.sendKeys({"Tab", "Tab", "Tab", "Tab"});
  tmux.sendKeys({"-l", ";x0120;touch a"});  // altitude, airspeed, fuel amount
  tmux.sendKeys({"-l", "G08005009.5"});
  ASSERT_TRUE(tmux.waitForText("9.5", 3000)) << tmux.text();
  tmux.sendKeys({"F2"});  // no altitude: refused before the route is run
  ASSERT_TRUE(tmux.waitForText("Unreasonable value", 5000)) << tmux.text();
  tmux.sendKeys({"Space", "Home", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"});
  tmux.sendKeys({"-l", "085"});
  tmux.sendKeys({"F2"});
  ASSERT_TRUE(tmux.waitForText("Hit any key to return", 10000)) << tmux.text();
  tmux.sendKeys({"Space"});
  tmux.sendKeys({"F4"});  // refused first: the route has changed
  ASSERT_TRUE(tmux.waitForText("DATA Changed!", 5000)) << tmux.text();
  tmux.sendKeys({"Space", "F8", "F5", "Space"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (const char* name : {"r1", "r2", "r3", "r4", "a", "x0"})
    EXPECT_FALSE(fs::exists(run.path() / name)) << name;
  tmux.sendKeys({"M-x", "n", "M-x"});
  EXPECT_TRUE(waitFor([&] { return tmux.format("#{pane_dead}") == "1"; }, 5000));
}

std::vector<std::string> firstWordsOfLines(const std::string& text) {
  std::vector<std::string> words;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    words.push_back(line.substr(0, line.find_first_of(" \r")));
  }
  return words;
}

// LAX V16 BOS at 8500 feet, as the pilot types it into the form.
void fillCoastToCoastForm(harness::Session& s) {
  s.type("KLAXKBOSLAX V16 BOS");
  s.press(Key::Tab, 4);
  s.type("085120");
  s.type("60");
  s.press(Key::Tab);
  s.type("G08005009.5");
  s.settle();
}

// A row of the editor's list as the screen shows it: the ident and the wind columns.
struct ListedRow {
  std::string ident, direction, velocity;
};

// Every row of the editor's list up to the destination, paged through twenty rows at a time
// from the top; the list is left scrolled to its end.
std::vector<ListedRow> listedRows(harness::Session& s) {
  std::vector<ListedRow> rows;
  for (int page = 0; page < 10; ++page) {
    for (int line = 0; line < 20; ++line) {
      std::string ident = s.displayAt(4 + line, 3, 7);
      ident = ident.substr(0, ident.find(' '));
      if (ident.empty()) break;
      rows.push_back({ident, s.displayAt(4 + line, 54, 3), s.displayAt(4 + line, 68, 3)});
      if (ident == "KBOS") break;
    }
    if (rows.empty() || rows.back().ident == "KBOS") break;
    s.press(Key::PgDn, 20);
    s.settle();
  }
  return rows;
}

// The log logcalc writes for the plan's files with the given winds, in a directory of its own.
std::string logWith(const harness::Session& s, const std::string& winds) {
  ScratchDir scratch;
  for (const char* name : {"origdest.$$$", "route$$$.$$$"})
    ScratchDir::write(name, s.readFile(name));
  ScratchDir::write("planwind.$$$", winds);
  const ProgramRun run = runProgram("logcalc", {"08500", "120", "60", "G", "080", "0500", "9.5"});
  EXPECT_EQ(run.status, 0) << run.err;
  return ScratchDir::read("fplanout.$$$");
}

// F4's log is logcalc's on these winds, not the calm log of the same points; Esc returns to
// the form.
void expectF4FliesTheseWinds(harness::Session& s, const std::string& winds,
                             const std::vector<std::string>& windIdents) {
  s.press(Key::F4);
  ASSERT_TRUE(s.waitForText("From KLAX  to KBOS", 10000)) << s.screen().text();
  const std::string log = s.readFile("fplanout.$$$");
  std::string calm;
  for (const std::string& ident : windIdents) calm += ident + "   0  -1\r\n";
  EXPECT_EQ(log, logWith(s, winds));
  EXPECT_NE(log, logWith(s, calm));
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("F2 Verify", 5000)) << s.screen().text();
}

// F2 opens the waypoint editor on the whole route; the winds typed there, also on rows the
// window has scrolled past, are the winds of F4's log.
TEST_F(National, TheEditorListsTheRouteAndF4FliesTheWindsTypedThere) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  fillCoastToCoastForm(s);
  s.press(Key::F2);
  ASSERT_TRUE(s.waitUntil(
      [&] { return s.displayAt(4, 3, 4) == "KLAX" && s.cursorRow() == 4 && s.cursorCol() == 2; },
      20000))
      << s.screen().text();

  // The origin, the 143 waypoints and the destination, twenty rows at a time.
  std::vector<std::string> listed;
  for (const ListedRow& row : listedRows(s)) listed.push_back(row.ident);
  std::vector<std::string> expected = {"KLAX"};
  for (const std::string& ident : firstWordsOfLines(s.readFile("route$$$.$$$")))
    expected.push_back(ident);
  expected.push_back("KBOS");
  ASSERT_EQ(expected.size(), 145u);
  EXPECT_EQ(listed, expected);

  s.press(Key::PgUp, 140);
  s.settle();
  ASSERT_EQ(s.displayAt(4, 3, 4), "KLAX");
  s.press(Key::Right);
  s.type("270100");  // at the origin, in effect for the points after it
  s.press(Key::PgDn, 60);
  s.press(Key::Home);
  s.press(Key::Right);
  s.type("090020");  // at the 60th waypoint, then scrolled out of the window
  s.press(Key::PgUp, 60);
  s.settle();
  ASSERT_EQ(s.displayAt(4, 3, 4), "KLAX");
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again if you really want to exit")) << s.screen().text();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitUntil([&] { return s.cursorRow() == 10 && s.cursorCol() == 10; }, 10000));
  ASSERT_TRUE(s.waitForText("F2 Verify"));

  const std::string winds = s.readFile("planwind.$$$");
  const std::vector<std::string> windIdents = firstWordsOfLines(winds);
  ASSERT_EQ(windIdents.size(), 144u);
  EXPECT_EQ(windIdents, std::vector<std::string>(expected.begin(), expected.end() - 1));
  EXPECT_EQ(winds.substr(0, winds.find('\r')), "KLAX 270 100");
  EXPECT_NE(winds.find("\r\n" + expected[60] + "  90  20\r\n"), std::string::npos) << winds;
  EXPECT_NE(winds.find("\r\n" + expected[59] + " 270  -1\r\n"), std::string::npos) << winds;

  expectF4FliesTheseWinds(s, winds, windIdents);
}

// The reference stations a point of the route can take: those within 2.9 degrees of it in
// latitude and longitude (3 here, for the origin beside the first waypoint).
std::vector<common::RefStation> stationsNearRoute(const std::vector<common::RefStation>& stations,
                                                  const std::string& route) {
  std::vector<common::Waypoint> points;
  std::istringstream lines(route);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    common::Waypoint w;
    if (common::parseWaypoint(line, w)) points.push_back(w);
  }
  std::vector<common::RefStation> near;
  for (const common::RefStation& station : stations)
    for (const common::Waypoint& w : points)
      if (std::abs(station.latitude - w.latitude) < 3 &&
          std::abs(station.longitude - w.longitude) < 3) {
        near.push_back(station);
        break;
      }
  return near;
}

// INS in the editor that F2 opened fills every row from the briefing log; leaving keeps those
// winds, and they are the winds of F4's log.
TEST_F(National, InsFillsEveryRowFromTheBriefingLogAndF4FliesThoseWinds) {
  RunDir run;
  std::vector<common::RefStation> stations;
  ASSERT_TRUE(
      common::readRefStations((nationalDataDir() / common::kWindStationFile).string(), stations));
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  fillCoastToCoastForm(s);
  s.press(Key::F2);
  ASSERT_TRUE(s.waitUntil(
      [&] { return s.displayAt(4, 3, 4) == "KLAX" && s.cursorRow() == 4 && s.cursorCol() == 2; },
      20000))
      << s.screen().text();

  // One reading keeps kMaxStations forecast stations: the log holds those the route can take.
  const std::vector<common::RefStation> near =
      stationsNearRoute(stations, s.readFile("route$$$.$$$"));
  ASSERT_FALSE(near.empty());
  ASSERT_LE(near.size(), common::winds_log::kMaxStations) << "stations near the route";
  // Winds differ from station to station and level to level; with the national variations
  // the directions stay within 1 to 360.
  std::vector<std::string> idents;
  for (const common::RefStation& station : near) idents.push_back(station.ident);
  s.writeFile(
      "briefer.afp", feetLayoutLog(idents, [](size_t station, size_t level) {
        return FeetGroup{int(15 + station % 10 + level % 2), int(10 + station * 7 % 60 + level)};
      }));  // dated today: no caution box
  s.press(Key::Ins);
  ASSERT_TRUE(
      s.waitUntil([&] { return s.displayAt(4, 68, 3) != "   " && s.cursorRow() == 4; }, 10000))
      << s.screen().text();
  s.settle();
  const std::string filled = s.readFile("planwind.$$$");
  const std::vector<std::string> windIdents = firstWordsOfLines(filled);
  ASSERT_EQ(windIdents.size(), 144u) << filled;

  // Every row shows a wind, and it is the wind of the point's line.
  const std::vector<ListedRow> rows = listedRows(s);
  ASSERT_EQ(rows.size(), 145u);
  std::string shown;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    EXPECT_NE(rows[i].velocity, "   ") << rows[i].ident;
    shown += rows[i].ident + " " + rows[i].direction + " " + rows[i].velocity + "\r\n";
  }
  EXPECT_EQ(shown, filled);
  EXPECT_EQ(rows.back().ident, "KBOS");
  EXPECT_EQ(rows.back().velocity, "   ");

  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again if you really want to exit")) << s.screen().text();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitUntil([&] { return s.cursorRow() == 10 && s.cursorCol() == 10; }, 10000));
  ASSERT_TRUE(s.waitForText("F2 Verify"));
  const std::string winds = s.readFile("planwind.$$$");
  EXPECT_EQ(winds, filled);

  expectF4FliesTheseWinds(s, winds, windIdents);
}

// Figures for the notes: start-up to the form (less the title's 1000 ms) and F2 on the
// coast-to-coast route up to the waypoint editor's list, on a pseudo-terminal read through
// the display memory.
TEST_F(National, Timings) {
  RunDir run;
  const std::string form = readAll(fs::path(NAVSUITE_SCREENS_DIR) / "afpi.scd");
  harness::Session s({.program = "plandesk", .copyFiles = run.files(), .start = false});
  auto formShown = [&] {
    for (int col = 1; col <= 80; ++col)
      if (s.ch(2, col) != static_cast<uint8_t>(form[static_cast<size_t>((80 + col - 1) * 2)]))
        return false;
    return true;
  };
  const auto started = Clock::now();
  s.start();
  ASSERT_TRUE(s.waitUntil(formShown, 10000));
  const double startUpMs =
      std::chrono::duration<double, std::milli>(Clock::now() - started).count();

  fillCoastToCoastForm(s);
  const auto pressed = Clock::now();
  s.press(Key::F2);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(15, 40) == 52; }, 5000));  // the box is up
  // Verified when the waypoint editor shows the route, its cursor on the origin's line.
  ASSERT_TRUE(s.waitUntil(
      [&] { return s.displayAt(4, 3, 4) == "KLAX" && s.cursorRow() == 4 && s.cursorCol() == 2; },
      20000));
  const double f2Ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
  EXPECT_EQ(lineCount(s.readFile("route$$$.$$$")), 143);
  std::printf("[ figures  ] start-up to the form: %.0f ms (%.0f ms after the 1000 ms title wait)\n",
              startUpMs, startUpMs - 1000);
  std::printf(
      "[ figures  ] F2 on LAX V16 BOS (143 waypoints) to the editor's list: %.0f ms, of which 190 "
      "ms the growing box\n",
      f2Ms);
  RecordProperty("startup_after_title_ms", static_cast<int>(startUpMs - 1000));
  RecordProperty("f2_ms", static_cast<int>(f2Ms));
}

}  // namespace
