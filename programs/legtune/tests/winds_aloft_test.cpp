// fillWindsAloft in process on the memory display, in a scratch directory holding the
// fixture logs, the station list and a small route; the windows answered by typed keys.
#include "legtune/winds_aloft.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/plan/work_files.h"
#include "common/text/strfmt.h"
#include "common/winds/winds_aloft_log.h"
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
    fs::last_write_time("briefer.afp",
                        fs::file_time_type::clock::now() - std::chrono::days(daysAgo));
  }
  ScratchDir dir;
  common::Endpoint origin;
};

// 7500 feet: halfway between 6000 and 9000. ABQ's 3000- and 6000-foot groups are blank, not
// forecast in either layout: ABQ's lowest forecast, 9000 feet, holds. JFK is nearest its
// point but not forecast: BOS, within reach, gives its wind. FAR is far from every station
// and keeps BOS.
const char kWindsAt7500[] =
    "KABI 231  22\r\nABQ 261  10\r\nJFK  49  22\r\nBOS  49  22\r\nFAR  49  22\r\n";
// 13500 feet: halfway from 12000 to the "FEET" table's 15000; a quarter of the way to the
// bulletin's next level, 18000.
const char kFeetWindsAt13500[] =
    "KABI 261  34\r\nABQ 276  30\r\nJFK 149  32\r\nBOS 149  32\r\nFAR 149  32\r\n";
const char kFtWindsAt13500[] =
    "KABI 246  33\r\nABQ 261  23\r\nJFK 111  32\r\nBOS 111  32\r\nFAR 111  32\r\n";

TEST_F(FillWindsAloft, WritesOneLinePerPointFromEitherLayout) {
  for (auto [log, expected] :
       {std::pair{"briefer-feet.afp", kWindsAt7500}, {"briefer-ft.afp", kWindsAt7500}}) {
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
  } cases[] = {{{'a'}, kFtWindsAt13500},
               {{'B'}, kFeetWindsAt13500},
               {{'x', 'C', 0x011b, 'b'}, kFeetWindsAt13500}};
  for (const Case& c : cases) {
    for (uint16_t key : c.keys) platform::pushKeyWord(key);
    EXPECT_TRUE(fillWindsAloft(13500, origin));
    EXPECT_EQ(ScratchDir::read(common::kWindFile), c.expected);
    EXPECT_FALSE(platform::keyWaiting());
  }
}

// The fill tells the hours the chosen set is for, for the editor's note on row 25.
TEST_F(FillWindsAloft, TellsTheHoursOfTheChosenSet) {
  const std::string feet = fixture("briefer-feet.afp");
  // The table without its title line; the first time without the "==" that ends the log
  // (and a blank line after it, as the line after a table's levels is not read as a title).
  const std::string table = feet.substr(feet.find('\n') + 1);
  ScratchDir::write("briefer.afp",
                    fixture("briefer-ft.afp") +
                        "VALID 250000Z   FOR USE 2100-0600Z. TEMPS NEG ABV 24000\r\n" +
                        table.substr(0, table.rfind("==")) +
                        "\r\nVALID 250600Z   TEMPS NEG ABV 24000\r\n" + table);
  struct Case {
    uint16_t key;
    const char* window;  // "" for none
  } cases[] = {{'a', "1400-2100Z"}, {'b', "2100-0600Z"}, {'c', ""}};
  for (const Case& c : cases) {
    platform::pushKeyWord(c.key);
    const legtune::WindsFill fill = fillWindsAloft(7500, origin);
    EXPECT_TRUE(fill.written) << c.key;
    EXPECT_EQ(fill.forUse ? common::winds_log::windowText(*fill.forUse) : "", c.window) << c.key;
  }
  fs::remove(common::kRouteFile);
  type({'a', 'x'});                                   // the set, then the message's key
  EXPECT_FALSE(fillWindsAloft(7500, origin).forUse);  // nothing written, no hours
  EXPECT_FALSE(platform::keyWaiting());
}

TEST_F(FillWindsAloft, ALogFromAnotherDayShowsTheCautionFirst) {
  ScratchDir::write("briefer.afp", fixture("briefer-feet.afp"));
  dateLog(40);
  type({'x'});
  EXPECT_TRUE(fillWindsAloft(7500, origin));
  EXPECT_FALSE(platform::keyWaiting());  // the caution box took the key
  EXPECT_EQ(ScratchDir::read(common::kWindFile), kWindsAt7500);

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

// The station list is data: without one in the folder it comes from the data directory. The
// briefing log is the flight's own: one in the data directory is never read.
TEST_F(FillWindsAloft, TheStationListComesFromTheDataDirectoryTheLogOnlyFromTheFolder) {
  TempDir data;
  std::ofstream(data.path() / "windalft.loc", std::ios::binary) << fixture("windalft.loc");
  std::ofstream(data.path() / "briefer.afp", std::ios::binary) << fixture("briefer-feet.afp");
  fs::remove("windalft.loc");
  ::setenv("NAVSUITE_DATA", data.path().c_str(), 1);
  type({'x'});
  EXPECT_FALSE(fillWindsAloft(7500, origin)) << "no log in the folder";
  EXPECT_FALSE(ScratchDir::exists(common::kWindFile));
  ScratchDir::write("briefer.afp", fixture("briefer-feet.afp"));
  EXPECT_TRUE(fillWindsAloft(7500, origin));
  EXPECT_EQ(ScratchDir::read(common::kWindFile), kWindsAt7500);
  ::unsetenv("NAVSUITE_DATA");
}

// A forecast written for the tests, in either layout: a group "DDSS" per level, "" where the
// station's group is blank. No 15000-foot level.
constexpr int32_t kWrittenLevels[] = {3000, 6000, 9000, 12000, 18000};
struct WrittenStation {
  const char* ident;
  const char* groups[std::size(kWrittenLevels)];
};
const WrittenStation kWrittenForecast[] = {
    {"TUS", {"3010", "3312", "0427", "0430", "0440"}},  // north between 6000 and 9000
    {"BOS", {"3515", "3520", "3520", "3525", "3530"}},
    {"ABQ", {"", "", "2720", "2730", "2750"}},  // blank below 9000
    {"OKC", {"0115", "0115", "0115", "0115", "0115"}},
    {"DEN", {"", "", "", "2740", "2760"}},
    {"XXX", {"", "", "", "", ""}},  // forecasts no level
};
const char kWrittenTitle[] = "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n";

std::string feetLayout() {
  std::string header = "FEET  ";
  for (const WrittenStation& station : kWrittenForecast)
    header += common::strfmt("%-8s", station.ident);
  header.erase(header.find_last_not_of(' ') + 1);  // a blank column would be one more station
  std::string log = kWrittenTitle + header + "\r\n";
  for (std::size_t l = 0; l < std::size(kWrittenLevels); ++l) {
    std::string line = common::strfmt("%5d ", kWrittenLevels[l]);
    for (const WrittenStation& station : kWrittenForecast)
      line += *station.groups[l] ? std::string(station.groups[l]) + "+05 " : std::string(8, ' ');
    log += line + "\r\n";
  }
  return log + "\r\n";
}

// Each group ends in the column where its level's number ends in the header.
std::string ftLayout() {
  std::string header = "FT", stations;
  for (const WrittenStation& station : kWrittenForecast) {
    std::string line = common::strfmt("%-3s", station.ident);
    for (std::size_t l = 0; l < std::size(kWrittenLevels); ++l) {
      const std::size_t width = common::winds_log::ft::groupWidth(kWrittenLevels[l]);
      const std::string group =
          *station.groups[l] ? std::string(station.groups[l]) + "+05" : std::string(7, ' ');
      line.append(" ").append(group, 0, width);
      if (&station == &kWrittenForecast[0]) {
        const std::string level = std::to_string(kWrittenLevels[l]);
        header.resize(line.size() - level.size(), ' ');
        header += level;
      }
    }
    stations += line + "\r\n";
  }
  return kWrittenTitle + header + "\r\n" + stations + "\r\n";
}

class FillWindsFromAWrittenLog : public FillWindsAloft {
 protected:
  void SetUp() override {
    FillWindsAloft::SetUp();
    // Whole degrees: every station is more than 2.9 degrees from every other.
    ScratchDir::write(
        "windalft.loc",
        "TUS 32 0.0 111 0.0 -12\r\nBOS 42 0.0  71 0.0  16\r\nABQ 35 0.0 107 0.0   0\r\n"
        "OKC 35 0.0  97 0.0 -10\r\nDEN 39 0.0 105 0.0   8\r\nXXX 47 0.0 122 0.0   3\r\n");
    origin.ident = "KTUS";
    origin.latitude = 32.0f;
    origin.longitude = 111.0f;
    writeRoute({navaid("BOS", 42.0f, 71.0f), navaid("ABQ", 35.0f, 107.0f),
                navaid("OKC", 35.0f, 97.0f), navaid("DEN", 39.0f, 105.0f),
                navaid("XXX", 47.0f, 122.0f)});
  }
  static void writeRoute(const std::vector<common::Waypoint>& waypoints) {
    std::string route;
    for (const auto& w : waypoints) route += common::formatWaypoint(w) + "\r\n";
    ScratchDir::write(common::kRouteFile, route);
  }
};

TEST_F(FillWindsFromAWrittenLog, DirectionsStayWithin1To360AndBlankLevelsAreNotCalm) {
  struct Case {
    int32_t altitude;
    const char* expected;
  } cases[] = {
      // TUS: 330/12 and 040/27 halfway are 005/19, less 12: 353, not -7. BOS: 350 + 16 is 006,
      // not 366. ABQ and DEN: below their lowest forecast level, that level's wind (ABQ
      // 270/20, not 315/10 from a calm 6000). OKC: 010 - 10 is 360. XXX: no level, no wind.
      {7500,
       "KTUS 353  19\r\nBOS   6  20\r\nABQ 270  20\r\nOKC 360  15\r\nDEN 278  40\r\nXXX  -1  "
       "-1\r\n"},
      // A quarter of the way from 12000 to 18000 (no 15000 to halve the wind): TUS 040/32.5,
      // ABQ 270/35, DEN 270/45.
      {13500,
       "KTUS  28  32\r\nBOS   6  26\r\nABQ 270  35\r\nOKC 360  15\r\nDEN 278  45\r\nXXX  -1  "
       "-1\r\n"},
      // Above the highest level: its wind.
      {20000,
       "KTUS  28  40\r\nBOS   6  30\r\nABQ 270  50\r\nOKC 360  15\r\nDEN 278  60\r\nXXX  -1  "
       "-1\r\n"},
  };
  for (auto [name, log] : {std::pair{"FEET", feetLayout()}, {"FT", ftLayout()}}) {
    ScratchDir::write("briefer.afp", log);
    for (const Case& c : cases) {
      EXPECT_TRUE(fillWindsAloft(c.altitude, origin)) << name << " " << c.altitude;
      EXPECT_EQ(ScratchDir::read(common::kWindFile), c.expected)
          << name << " " << c.altitude << "\n"
          << log;
    }
  }
}

TEST_F(FillWindsFromAWrittenLog, ASecondFillGivesTheSameWinds) {
  // The origin and the last point are far from every station: the origin takes none, the
  // last point BOS from the point before, and no station is left over for the next fill.
  origin.latitude = 60.0f;
  origin.longitude = 150.0f;
  writeRoute({navaid("BOS", 42.0f, 71.0f), navaid("FAR", 10.0f, 10.0f)});
  ScratchDir::write("briefer.afp", feetLayout());
  const char expected[] = "KTUS  -1  -1\r\nBOS   6  20\r\nFAR   6  20\r\n";
  for (int fill = 1; fill <= 2; ++fill) {
    EXPECT_TRUE(fillWindsAloft(7500, origin)) << fill;
    EXPECT_EQ(ScratchDir::read(common::kWindFile), expected) << fill;
  }
}

TEST_F(FillWindsFromAWrittenLog, OnlyTheListedWaypointsGetALine) {
  ScratchDir::write("briefer.afp", feetLayout());
  EXPECT_TRUE(fillWindsAloft(7500, origin, {"BOS", "OKC", "XXX"}));
  EXPECT_EQ(ScratchDir::read(common::kWindFile),
            "KTUS 353  19\r\nBOS   6  20\r\nOKC 360  15\r\nXXX  -1  -1\r\n");
  EXPECT_TRUE(fillWindsAloft(7500, origin, {}));
  EXPECT_EQ(ScratchDir::read(common::kWindFile), "KTUS 353  19\r\n");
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
