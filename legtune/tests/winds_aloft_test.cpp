// fillWindsAloft in process on the memory display, in a scratch directory holding the
// fixture logs, the station list and a small route; the windows answered by typed keys.
#include "legtune/winds_aloft.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/plan/work_files.h"
#include "legtune/winds_windows.h"
#include "screen/cells.h"
#include "screen/tests/screen_fixture.h"
#include "screen/window.h"
#include "tests/support/scratch_dir.h"

using legtune::drawDateCaution;
using legtune::drawSetChoice;
using legtune::drawWindsMessage;
using legtune::fillWindsAloft;

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = NAVSUITE_SOURCE_DIR "/data/fixtures/winds/";

std::string fixture(const std::string& name) { return ScratchDir::read(kFixtures + name); }

common::Waypoint navaid(const std::string& ident, float latitude, float longitude) {
  common::Waypoint w;
  w.ident = ident;
  w.latitude = latitude;
  w.longitude = longitude;
  w.name = "TEST";
  w.state = "TX";
  w.navType = "VORTAC";
  w.navClass = 'H';
  return w;
}

class FillWindsAloft : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    origin.ident = "KABI";
    origin.latitude = 32.4113f;
    origin.longitude = 99.6819f;
    std::string route;
    for (const auto& w : {navaid("ABQ", 35.0f, 106.7f), navaid("JFK", 40.63f, 73.77f),
                          navaid("BOS", 42.3f, 71.1f), navaid("FAR", 30.0f, 60.0f)})
      route += common::formatWaypoint(w) + "\r\n";
    ScratchDir::write(common::kRouteFile, route);
    ScratchDir::write("windalft.loc", fixture("windalft.loc"));
  }
  void TearDown() override {
    platform::clearKeyboard();
    ScreenTest::TearDown();
  }
  static void dateLog(int daysAgo) {
    fs::last_write_time("briefer.afp", fs::file_time_type::clock::now() - std::chrono::days(daysAgo));
  }
  ScratchDir dir;
  common::Endpoint origin;
};

// 7500 feet: halfway between 6000 and 9000. ABQ's 6000-foot group is blank: calm in the
// "FEET" table, not forecast in the bulletin. JFK is nearest its point but not forecast; FAR
// is far from every station and keeps BOS.
const char kFeetWinds[] = "KABI 231  22\r\nABQ 306   5\r\nJFK  -1  -1\r\nBOS  49  22\r\nFAR  49  22\r\n";
const char kFtWinds[] = "KABI 231  22\r\nABQ 261  10\r\nJFK  -1  -1\r\nBOS  49  22\r\nFAR  49  22\r\n";

TEST_F(FillWindsAloft, WritesOneLinePerPointFromEitherLayout) {
  for (auto [log, expected] : {std::pair{"briefer-feet.afp", kFeetWinds}, {"briefer-ft.afp", kFtWinds}}) {
    ScratchDir::write("briefer.afp", fixture(log));
    fillWithPattern();
    const auto before = screen();
    EXPECT_TRUE(fillWindsAloft(7500, origin)) << log;
    EXPECT_EQ(ScratchDir::read(common::kWindFile), expected) << log;
    EXPECT_TRUE(changedCells(before, screen()).empty()) << log;
  }
}

TEST_F(FillWindsAloft, TwoSetsAskForALetterUntilOneIsASet) {
  ScratchDir::write("briefer.afp", fixture("briefer-ft.afp") + fixture("briefer-feet.afp"));
  struct Case {
    std::vector<uint16_t> keys;
    const char* expected;
  } cases[] = {{{'a'}, kFtWinds}, {{'B'}, kFeetWinds}, {{'x', 'C', 0x011b, 'b'}, kFeetWinds}};
  for (const Case& c : cases) {
    for (uint16_t key : c.keys) platform::pushKeyWord(key);
    EXPECT_TRUE(fillWindsAloft(7500, origin));
    EXPECT_EQ(ScratchDir::read(common::kWindFile), c.expected);
    EXPECT_FALSE(platform::keyWaiting());
  }
}

TEST_F(FillWindsAloft, ALogFromAnotherDayShowsTheCautionFirst) {
  ScratchDir::write("briefer.afp", fixture("briefer-feet.afp"));
  dateLog(40);
  type({'x'});
  EXPECT_TRUE(fillWindsAloft(7500, origin));
  EXPECT_FALSE(platform::keyWaiting());  // the caution box took the key
  EXPECT_EQ(ScratchDir::read(common::kWindFile), kFeetWinds);

  dateLog(0);
  type({'x'});
  EXPECT_TRUE(fillWindsAloft(7500, origin));
  EXPECT_TRUE(platform::keyWaiting());
}

TEST_F(FillWindsAloft, FailuresShowAMessageAndWriteNothing) {
  const std::string logWithoutTitle = "FEET  ABI\r\n 3000 2215\r\n";
  struct Case {
    const char* name;
    std::string log;
    bool stations, route;
  } cases[] = {
      {"no log", "", true, true},
      {"no TEMPS NEG", logWithoutTitle, true, true},
      {"no station list", fixture("briefer-feet.afp"), false, true},
      {"no route", fixture("briefer-feet.afp"), true, false},
  };
  for (const Case& c : cases) {
    fs::remove("briefer.afp");
    fs::remove("windalft.loc");
    fs::remove(common::kWindFile);
    if (!c.log.empty()) ScratchDir::write("briefer.afp", c.log);
    if (c.stations) ScratchDir::write("windalft.loc", fixture("windalft.loc"));
    std::string route = ScratchDir::read(common::kRouteFile);
    if (!c.route) fs::rename(common::kRouteFile, "kept.route");
    fillWithPattern();
    const auto before = screen();
    type({'x'});
    EXPECT_FALSE(fillWindsAloft(7500, origin)) << c.name;
    EXPECT_FALSE(platform::keyWaiting()) << c.name;  // the message waited for the key
    EXPECT_FALSE(ScratchDir::exists(common::kWindFile)) << c.name;
    EXPECT_TRUE(changedCells(before, screen()).empty()) << c.name;
    if (!c.route) fs::rename("kept.route", common::kRouteFile);
  }
}

using WindsWindows = ScreenTest;

TEST_F(WindsWindows, MessageAndCautionBoxes) {
  screen::Window w = drawWindsMessage("No winds aloft data found in BRIEFER file.");
  EXPECT_EQ(text(12, 19, 42), "No winds aloft data found in BRIEFER file.");
  EXPECT_EQ(text(13, 29, 23), "Hit any key to continue");
  EXPECT_EQ(attr(12, 40), 79);
  EXPECT_EQ(ch(10, 15), 201);  // double frame
  w.close();

  w = drawDateCaution({24, 12, 2026}, {3, 11, 2026});
  EXPECT_EQ(text(11, 35, 11), "- CAUTION -");
  EXPECT_EQ(text(12, 31, 19), "Today is 12-24-2026");
  EXPECT_EQ(text(13, 28, 24), "File is dated 11-03-2026");
  EXPECT_EQ(ch(10, 25), 218);  // single frame
  EXPECT_EQ(attr(11, 30), 207);
  EXPECT_EQ(attr(11, 50), 207);
  EXPECT_EQ(attr(11, 51), 79);
  w.close();
}

TEST_F(WindsWindows, TheSetChoiceKeepsEveryLineInsideItsWindow) {
  fillWithPattern();
  const auto before = screen();
  std::vector<std::string> titles = {"VALID 241800Z", "VALID 250000Z", "THIRD", "FOURTH", "FIFTH"};
  screen::Window w = drawSetChoice(titles);
  EXPECT_EQ(text(10, 27, 27), "There 5 valid sets of winds");
  EXPECT_EQ(text(11, 18, 23), "Set A is: VALID 241800Z");
  EXPECT_EQ(text(15, 18, 15), "Set E is: FIFTH");
  EXPECT_EQ(text(17, 28, 25), "Select Wind Set by Letter");
  for (auto [row, col] : changedCells(before, screen())) {
    EXPECT_GE(row, w.rect().top);
    EXPECT_LE(row, w.rect().bottom);
    EXPECT_GE(col, w.rect().left);
    EXPECT_LE(col, w.rect().right);
  }
  w.close();

  w = drawSetChoice({"ONE", "TWO"});
  EXPECT_EQ(w.rect().bottom, 16);
  EXPECT_EQ(text(14, 28, 25), "Select Wind Set by Letter");
  w.close();
}

}  // namespace
