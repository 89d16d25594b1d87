// briefer end to end on a pseudo-terminal, without a modem: the menu, the missing
// configuration, and the log browser with its keys, its caution box and its messages.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "briefer/tests/briefer_session.h"

namespace {

using briefer_e2e::brieferOptions;
using briefer_e2e::menuShown;
using briefer_e2e::numberedLog;
using briefer_e2e::trimmedAt;
using harness::Key;
using harness::Session;

int bellsSince(const Session& s, size_t mark) {
  const std::string out = s.outputSince(mark);
  return int(std::count(out.begin(), out.end(), '\a'));
}

// The log's modification time, days before now.
void ageLog(const Session& s, int days) {
  const timeval now{std::time(nullptr) - days * 86400L, 0};
  const timeval times[2] = {now, now};
  ASSERT_EQ(::utimes((s.dir() / "briefer.afp").c_str(), times), 0);
}

bool browsing(Session& s) {
  return s.waitUntil([&] { return s.displayAt(1, 1, 10) == "File date:"; });
}

TEST(BrieferMenu, ShowsItsItemsInItsColoursAndOnlyExitEnds) {
  Session s(brieferOptions());
  ASSERT_TRUE(menuShown(s)) << s.displayText();
  EXPECT_EQ(s.displayAt(12, 31, 12), "Call BRIEFER");
  EXPECT_EQ(s.displayAt(13, 31, 17), "Internet Briefing");
  EXPECT_EQ(s.displayAt(14, 31, 19), "Browse BRIEFER File");
  EXPECT_EQ(s.displayAt(15, 31, 4), "Exit");
  EXPECT_EQ(s.ch(11, 29), 218);  // single frame, columns 29-51, rows 11-16
  EXPECT_EQ(s.ch(16, 51), 217);
  EXPECT_EQ(s.attr(11, 29), 30);
  EXPECT_EQ(s.attr(13, 32), 30);
  EXPECT_EQ(s.attr(13, 31), 47);   // hot key
  EXPECT_EQ(s.attr(12, 40), 142);  // the bar on the first item
  EXPECT_TRUE(s.cursorHidden());

  s.press(Key::Esc);  // the menu again, the bar on the first item
  s.settle();         // a lone ESC, not the start of the next key's sequence
  ASSERT_TRUE(menuShown(s));
  s.press(Key::Down);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(13, 40) == 142; }));
  EXPECT_TRUE(s.running());
  s.type("x");  // no item's hot key
  s.settle();
  EXPECT_TRUE(s.running());
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(trimmedAt(s, 12), "");  // the screen it found
}

TEST(BrieferMenu, EnterOnExitEnds) {
  Session s(brieferOptions());
  ASSERT_TRUE(menuShown(s));
  s.press(Key::Up);
  s.press(Key::Enter);
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(BrieferCall, WithoutItsConfigurationSaysSoUntilAKey) {
  Session s(brieferOptions());
  ASSERT_TRUE(menuShown(s));
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("Config file briefer.cfg not found"));
  EXPECT_EQ(s.displayAt(12, 24, 33), "Config file briefer.cfg not found");
  EXPECT_EQ(s.displayAt(13, 29, 23), "Hit any key to continue");
  EXPECT_EQ(s.ch(10, 22), 218);
  EXPECT_EQ(s.ch(15, 58), 217);
  EXPECT_EQ(s.attr(10, 22), 30);
  EXPECT_EQ(s.attr(12, 40), 30);
  EXPECT_FALSE(s.fileExists("briefer.afp"));
  s.type(" ");
  ASSERT_TRUE(menuShown(s));
  s.type("E");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(BrieferBrowse, TenLinesWithEveryKeyOfTheTable) {
  harness::SessionOptions options = brieferOptions();
  options.files["briefer.afp"] = numberedLog(10);
  Session s(options);
  ASSERT_TRUE(menuShown(s));
  s.type("b");
  ASSERT_TRUE(browsing(s));
  ASSERT_TRUE(s.waitForDisplayText("LINE 10"));
  EXPECT_EQ(trimmedAt(s, 2), "LINE 1");
  EXPECT_EQ(trimmedAt(s, 11), "LINE 10");
  EXPECT_EQ(trimmedAt(s, 12), "");
  EXPECT_EQ(s.attr(2, 1), 14);
  EXPECT_EQ(s.displayAt(11, 25, 15).find("CAUTION"), std::string::npos);  // written today

  struct Step {
    Key key;
    const char* row2;  // the window's first row after the key
    int bells;
  } steps[] = {
      {Key::Up, "LINE 1", 1},   {Key::PgUp, "LINE 1", 1}, {Key::End, "LINE 1", 0},
      {Key::Down, "LINE 2", 0}, {Key::Up, "LINE 1", 0},   {Key::PgDn, "", 0},
      {Key::PgDn, "", 1},       {Key::Down, "", 1},       {Key::Home, "LINE 1", 0},
      {Key::F5, "LINE 1", 1},
  };
  for (const Step& step : steps) {
    const size_t mark = s.outputMark();
    s.press(step.key);
    s.settle();
    EXPECT_EQ(trimmedAt(s, 2), step.row2) << int(step.key);
    EXPECT_EQ(bellsSince(s, mark), step.bells) << int(step.key);
  }
  // Down to the end, a line at a time: the top line reaches the number of lines.
  for (int i = 1; i <= 10; ++i) {
    s.press(Key::Down);
    s.settle(50);
    EXPECT_EQ(trimmedAt(s, 2), i < 10 ? "LINE " + std::to_string(i + 1) : "") << i;
  }
  size_t mark = s.outputMark();
  s.press(Key::Down);
  s.settle();
  EXPECT_EQ(bellsSince(s, mark), 1);
  s.press(Key::Up);
  ASSERT_TRUE(s.waitUntil([&] { return trimmedAt(s, 2) == "LINE 10"; }));
  EXPECT_EQ(trimmedAt(s, 3), "");
  s.type("q");  // characters other than ESC are ignored
  s.settle();
  EXPECT_EQ(trimmedAt(s, 2), "LINE 10");

  s.press(Key::Esc);
  ASSERT_TRUE(menuShown(s));
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(BrieferBrowse, ShowsTheLogsDateAndCautionsForYesterdaysLog) {
  harness::SessionOptions options = brieferOptions();
  options.files["briefer.afp"] = numberedLog(30);
  options.start = false;
  Session s(options);
  ageLog(s, 1);
  s.start();
  ASSERT_TRUE(menuShown(s));
  s.type("b");
  ASSERT_TRUE(s.waitForDisplayText("- CAUTION -"));
  s.settle();
  const std::time_t yesterday = std::time(nullptr) - 86400;
  std::tm logDate{}, today{};
  localtime_r(&yesterday, &logDate);
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &today);
  char expected[64];
  std::strftime(expected, sizeof expected, "%m-%d-%Y", &today);
  EXPECT_EQ(s.displayAt(12, 40 - 9, 19), std::string("Today is ") + expected);
  std::strftime(expected, sizeof expected, "%m-%d-%Y", &logDate);
  EXPECT_EQ(s.displayAt(13, 40 - 12, 24), std::string("File is dated ") + expected);
  EXPECT_EQ(s.displayAt(14, 29, 23), "Hit any key to continue");
  EXPECT_EQ(s.ch(10, 25), 218);
  EXPECT_EQ(s.ch(15, 55), 217);
  EXPECT_EQ(s.attr(10, 25), 79);
  EXPECT_EQ(s.attr(12, 40), 79);
  EXPECT_EQ(s.attr(11, 30), 207);
  EXPECT_EQ(s.attr(11, 50), 207);
  EXPECT_EQ(s.attr(11, 51), 79);
  // The date on row 1, the year in two digits.
  std::snprintf(expected, sizeof expected, "%2d/%02d/%02d %2d:%02d", logDate.tm_mon + 1,
                logDate.tm_mday, logDate.tm_year % 100, logDate.tm_hour, logDate.tm_min);
  EXPECT_EQ(s.displayAt(1, 11, 14), expected);

  s.type("z");  // any key; the lines under the box come back
  ASSERT_TRUE(s.waitUntil([&] { return s.displayText().find("CAUTION") == std::string::npos; }));
  EXPECT_EQ(trimmedAt(s, 11), "LINE 10");
  EXPECT_EQ(trimmedAt(s, 24), "LINE 23");
  s.press(Key::End);  // lines 9-30 from the top
  ASSERT_TRUE(s.waitUntil([&] { return trimmedAt(s, 23) == "LINE 30"; }));
  EXPECT_EQ(trimmedAt(s, 2), "LINE 9");
  EXPECT_EQ(trimmedAt(s, 24), "");
  s.press(Key::Esc);
  ASSERT_TRUE(menuShown(s));
}

TEST(BrieferBrowse, AMissingLogTakesOnlyEscape) {
  Session s(brieferOptions());
  ASSERT_TRUE(menuShown(s));
  s.type("b");
  ASSERT_TRUE(s.waitForDisplayText("Unable to open briefer.afp"));
  EXPECT_EQ(s.displayAt(25, 1, 26), "Unable to open briefer.afp");
  s.press(Key::Down);
  s.type("e");
  s.settle();
  EXPECT_TRUE(s.running());
  EXPECT_EQ(s.displayAt(1, 1, 10), "File date:");
  s.press(Key::Esc);
  ASSERT_TRUE(menuShown(s));
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(BrieferBrowse, AMissingImageSaysSoAndTheMenuComesBack) {
  harness::SessionOptions options = brieferOptions(false);
  options.files["briefer.afp"] = numberedLog(3);
  Session s(options);
  ASSERT_TRUE(menuShown(s));
  s.type("b");
  ASSERT_TRUE(s.waitForDisplayText("Unable to open brieferb.scd"));
  EXPECT_EQ(trimmedAt(s, 25), "Unable to open brieferb.scd");  // not under the menu
  ASSERT_TRUE(menuShown(s));
  EXPECT_EQ(s.displayText().find("LINE 1"), std::string::npos);
}

TEST(BrieferBrowse, ALogOver10000LinesIsBrowsedToLine10000AndSaysSo) {
  harness::SessionOptions options = brieferOptions();
  options.files["briefer.afp"] = numberedLog(10050);
  Session s(options);
  ASSERT_TRUE(menuShown(s));
  s.type("b");
  ASSERT_TRUE(s.waitForDisplayText("only the first 10000"));
  EXPECT_EQ(trimmedAt(s, 25), "The log has more than 10000 lines: only the first 10000 are shown");
  s.press(Key::End);
  ASSERT_TRUE(s.waitUntil([&] { return trimmedAt(s, 23) == "LINE 10000"; }));
  EXPECT_EQ(trimmedAt(s, 2), "LINE 9979");
  EXPECT_EQ(trimmedAt(s, 24), "");
}

TEST(BrieferBrowse, LongLinesStayInTheirRow) {
  harness::SessionOptions options = brieferOptions();
  options.files["briefer.afp"] = std::string(80, 'A') + "\r\n" + std::string(120, 'B') + "\nEND\n";
  Session s(options);
  ASSERT_TRUE(menuShown(s));
  s.type("b");
  ASSERT_TRUE(s.waitForDisplayText("END"));
  EXPECT_EQ(s.displayAt(2, 1, 80), std::string(80, 'A'));
  EXPECT_EQ(s.displayAt(3, 1, 80), std::string(80, 'B'));  // the first 97 of a 98-byte read
  EXPECT_EQ(trimmedAt(s, 4), std::string(22, 'B'));        // the rest, its line feed dropped
  EXPECT_EQ(trimmedAt(s, 5), "END");
}

}  // namespace
