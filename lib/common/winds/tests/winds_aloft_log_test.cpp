#include "common/winds/winds_aloft_log.h"
#include "common/winds/tests/winds_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text/strfmt.h"

using namespace common::winds_log;
using common::strfmt;

namespace {

const std::string kFixtures = NAVSUITE_SOURCE_DIR "/data/fixtures/winds/";
const char kTitle[] = "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000";

WindForecast readFixture(const std::string& name) {
  WindForecast forecast;
  EXPECT_TRUE(readWindsLog(kFixtures + name, forecast));
  return forecast;
}

const LevelWind& at(const WindStation& station, int32_t altitude) {
  return station.levels[levelIndex(altitude)];
}

TEST(WindsLogGroups, DecodeTheHighSpeedAndLightAndVariableRules) {
  struct Case {
    const char* group;
    int direction, speed;
  } cases[] = {{"2415", 24, 15}, {"7325", 23, 125},  {"9900", 27, 0},
               {"3600", 36, 0},  {"3799", -13, 199}, {"0000", 0, 0}};
  for (const Case& c : cases) {
    LevelWind wind;
    ASSERT_TRUE(decodeGroup(c.group, wind)) << c.group;
    EXPECT_EQ(wind.direction, c.direction) << c.group;
    EXPECT_EQ(wind.speed, c.speed) << c.group;
    EXPECT_TRUE(wind.given);
  }
  LevelWind wind;
  for (const char* bad : {"    ", "24 5", "2a15", "241", "+215"})
    EXPECT_FALSE(decodeGroup(bad, wind)) << bad;
}

TEST(WindsLogFeet, ReadsIdentsEveryEightColumnsAndGroupsUnderThem) {
  std::string log = std::string(kTitle) + "\n" +
                    "FEET  ABI     ABQ     BOS\n"
                    " 3000 2215            3410\n"
                    " 9000 7325+07 9900+03 0525+01\n"
                    "12000 2530+02 2720-02\n"
                    "27000 1111-30 1111-30 1111-30\n"  // no such level: read, stored nowhere
                    "\n";
  WindForecast f = parseText(log);
  ASSERT_EQ(f.stations.size(), 3u);
  EXPECT_EQ(f.stations[0].ident, "ABI");
  EXPECT_EQ(f.stations[1].ident, "ABQ");
  EXPECT_EQ(f.stations[2].ident, "BOS");
  EXPECT_EQ(at(f.stations[0], 3000).direction, 22);
  EXPECT_EQ(at(f.stations[0], 3000).speed, 15);
  EXPECT_EQ(at(f.stations[0], 9000).direction, 23);
  EXPECT_EQ(at(f.stations[0], 9000).speed, 125);
  EXPECT_EQ(at(f.stations[1], 9000).direction, 27);
  EXPECT_EQ(at(f.stations[1], 9000).speed, 0);
  // A blank group, a group past the line's end and a level the table lacks are not
  // forecast; a group of zeros is a forecast of calm.
  for (int32_t level : {3000, 12000, 30000})
    EXPECT_FALSE(at(f.stations[level == 12000 ? 2 : 1], level).given) << level;
  EXPECT_FALSE(at(f.stations[1], 6000).given);  // no 6000-foot line at all
  WindForecast calm =
      parseText(std::string(kTitle) + "\nFEET  ABI     ABQ\n 3000 0000+05 2     \n");
  EXPECT_TRUE(at(calm.stations[0], 3000).given);
  EXPECT_EQ(at(calm.stations[0], 3000).direction, 0);
  EXPECT_EQ(at(calm.stations[0], 3000).speed, 0);
  EXPECT_TRUE(at(calm.stations[1], 3000).given);  // not blank: read as it stands
  EXPECT_EQ(at(calm.stations[1], 3000).direction, 2);
  ASSERT_EQ(f.sets.size(), 1u);
  EXPECT_EQ(f.sets[0].title, std::string(kTitle).substr(0, 36));
  EXPECT_EQ(f.sets[0].first, 0u);
  EXPECT_EQ(f.sets[0].end, 3u);
}

TEST(WindsLogFeet, CrLfAndLfReadTheSame) {
  std::string lf = std::string(kTitle) + "\nFEET  ABI     ABQ\n 3000 2215    3410\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  WindForecast a = parseText(lf), b = parseText(crlf);
  ASSERT_EQ(a.stations.size(), 2u);
  ASSERT_EQ(b.stations.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(a.stations[s].ident, b.stations[s].ident);
    EXPECT_EQ(at(a.stations[s], 3000).direction, at(b.stations[s], 3000).direction);
    EXPECT_EQ(at(a.stations[s], 3000).speed, at(b.stations[s], 3000).speed);
  }
}

TEST(WindsLogFeet, TheLineEndingTheLevelLinesIsOnlyCheckedForTheEndMark) {
  // The title right after the level lines starts no set; "==" after them ends the log.
  std::string log = std::string(kTitle) + "\nFEET  ABI\n 3000 2215\n" + kTitle +
                    "\nFEET  ABQ\n 3000 3410\n==\n" + kTitle + "\nFEET  BOS\n 3000 0101\n";
  WindForecast f = parseText(log);
  ASSERT_EQ(f.sets.size(), 1u);
  ASSERT_EQ(f.stations.size(), 2u);
  EXPECT_EQ(f.stations[1].ident, "ABQ");
  EXPECT_EQ(f.sets[0].end, 2u);
}

TEST(WindsLogFeet, AHeaderRightAfterTheLevelLinesIsNotRead) {
  // It ends the level lines, so it is only checked for the end mark; its level lines are
  // then no table's.
  WindForecast f =
      parseText(std::string(kTitle) + "\nFEET  ABI\n 3000 2215\nFEET  ABQ\n 3000 3410\n");
  ASSERT_EQ(f.stations.size(), 1u);
  EXPECT_EQ(f.stations[0].ident, "ABI");
  EXPECT_EQ(at(f.stations[0], 3000).speed, 15);
}

TEST(WindsLogFeet, AnEndMarkBeforeAnyStationDoesNotEndTheLog) {
  WindForecast f = parseText("==\n" + std::string(kTitle) + "\nFEET  ABI\n 3000 2215\n");
  EXPECT_EQ(f.stations.size(), 1u);
}

TEST(WindsLogSets, EachTitleStartsASetAtTheStationCount) {
  std::string log = std::string("A TEMPS NEG first\n") +
                    "FEET  ABI     ABQ\n 3000 2215    3410\n\n" + "B TEMPS NEG second\n" +
                    "FEET  ABI\n 3000 0101\n";
  WindForecast f = parseText(log);
  ASSERT_EQ(f.sets.size(), 2u);
  EXPECT_EQ(f.sets[0].title, "A TEMPS NEG first");
  EXPECT_EQ(f.sets[0].first, 0u);
  EXPECT_EQ(f.sets[0].end, 2u);
  EXPECT_EQ(f.sets[1].first, 2u);
  EXPECT_EQ(f.sets[1].end, 3u);
  EXPECT_EQ(at(*f.find(f.sets[1], "ABI"), 3000).speed, 1);
  EXPECT_EQ(f.find(f.sets[1], "ABQ"), nullptr);
  EXPECT_EQ(at(*f.find(f.sets[0], "ABI"), 3000).speed, 15);
}

TEST(WindsLogSets, ASetFollowedByOneStartingAtStationZeroRunsToTheLastStation) {
  // A and B both start at 0: A ends at the last station read, past C's start; B ends at C.
  std::string log = std::string("A TEMPS NEG\nB TEMPS NEG\n") +
                    "FEET  ABI     ABQ\n 3000 2215    3410\n\n" + "C TEMPS NEG\n" +
                    "FEET  BOS\n 3000 0101\n";
  WindForecast f = parseText(log);
  ASSERT_EQ(f.sets.size(), 3u);
  struct Span {
    std::size_t first, end;
  } expected[] = {{0, 3}, {0, 2}, {2, 3}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(f.sets[k].first, expected[k].first) << k;
    EXPECT_EQ(f.sets[k].end, expected[k].end) << k;
  }
  EXPECT_NE(f.find(f.sets[0], "BOS"), nullptr);
  EXPECT_EQ(f.find(f.sets[1], "BOS"), nullptr);
}

TEST(WindsLogSets, NoTitleNoSetEvenWithTables) {
  WindForecast f = parseText("FEET  ABI\n 3000 2215\n");
  EXPECT_EQ(f.stations.size(), 1u);
  EXPECT_TRUE(f.sets.empty());
}

TEST(WindsLogLimits, MalformedLogsKeepTheLimits) {
  std::string manyStations = std::string(kTitle) + "\n";
  for (int table = 0; table < 25; ++table) {  // 25 headers of 20 stations: 500
    std::string header = "FEET  ";
    for (int s = 0; s < 20; ++s) header += strfmt("S%02d     ", table * 20 + s % 100).substr(0, 8);
    manyStations += header + "\n 3000" + std::string(200, ' ') + "\n\n";  // each header read
  }
  std::string nineSets;
  for (int k = 0; k < 9; ++k)
    nineSets += strfmt("SET %d TEMPS NEG\nFEET  K%02d\n 3000 2215\n\n", k, k);
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += char((i * 7919) % 256);
  std::string longLine =
      std::string(kTitle) + "\nFEET  " + std::string(1 << 20, 'X') + "\n 3000 2215\n";
  struct Case {
    const char* name;
    std::string log;
    std::size_t maxStations, sets;
  } cases[] = {
      {"500 stations", manyStations, kMaxStations, 1},
      {"9 sets", nineSets, kMaxSets, kMaxSets},
      {"binary garbage", garbage, kMaxStations, kMaxSets},
      {"1 MB line", longLine, 25, 1},  // the header is cut at 199 characters
      {"header, no level lines", std::string(kTitle) + "\nFEET  ABI     ABQ", 2, 1},
  };
  EXPECT_EQ(parseText(manyStations).stations.size(), kMaxStations);  // kept up to the bound
  for (const Case& c : cases) {
    WindForecast f = parseText(c.log);
    EXPECT_LE(f.stations.size(), c.maxStations) << c.name;
    EXPECT_LE(f.sets.size(), c.sets) << c.name;
    for (const WindSet& set : f.sets) {
      EXPECT_LE(set.first, set.end) << c.name;
      EXPECT_LE(set.end, f.stations.size()) << c.name;
      EXPECT_LE(set.title.size(), kTitleLength) << c.name;
    }
    for (const WindStation& s : f.stations) EXPECT_LE(s.ident.size(), kIdentLength) << c.name;
  }
  WindForecast sets = parseText(nineSets);
  EXPECT_EQ(sets.stations.size(), 5u);  // the sixth title ends the reading
  WindForecast noLevels = parseText(cases[4].log);
  ASSERT_EQ(noLevels.stations.size(), 2u);
  EXPECT_EQ(at(noLevels.stations[1], 9000).speed, 0);
}

TEST(WindsLogFt, ReadsTheBulletinFixtureInItsOwnColumns) {
  WindForecast f = readFixture("briefer-ft.afp");
  ASSERT_EQ(f.sets.size(), 1u);
  EXPECT_EQ(f.sets[0].title, "VALID 241800Z   FOR USE 1400-2100Z. ");
  ASSERT_EQ(f.stations.size(), 4u);
  const WindStation& abi = f.stations[0];
  EXPECT_EQ(abi.ident, "ABI");
  EXPECT_EQ(abi.layout, Layout::Ft);
  EXPECT_EQ(at(abi, 3000).direction, 22);
  EXPECT_EQ(at(abi, 3000).speed, 15);
  EXPECT_EQ(at(abi, 24000).direction, 25);
  EXPECT_EQ(at(abi, 24000).speed, 55);
  EXPECT_EQ(at(abi, 39000).direction, 23);  // 731960: 73 - 50, 19 + 100 knots
  EXPECT_EQ(at(abi, 39000).speed, 119);
  for (int32_t missing : {15000, 21000, 45000, 53000})
    EXPECT_FALSE(at(abi, missing).given) << missing;
  const WindStation& abq = f.stations[1];
  EXPECT_FALSE(at(abq, 3000).given);  // blank groups: not forecast
  EXPECT_FALSE(at(abq, 6000).given);
  EXPECT_TRUE(at(abq, 9000).given);
  EXPECT_EQ(at(abq, 9000).direction, 27);
  EXPECT_EQ(at(abq, 9000).speed, 10);
  const WindStation& atl = f.stations[3];
  EXPECT_EQ(at(atl, 3000).direction, 27);  // 9900
  EXPECT_EQ(at(atl, 3000).speed, 0);
  EXPECT_EQ(at(atl, 34000).direction, 27);  // 775050
  EXPECT_EQ(at(atl, 34000).speed, 150);
}

TEST(WindsLogFt, TheTableEndsAtTheFirstLineThatIsNoStation) {
  std::string log = std::string(kTitle) +
                    "\nFT  3000    6000\nABI 2215 2320+12\n\nXYZ 1111 1111+11\n" +
                    "SECOND TEMPS NEG\nFT  3000    6000\nBOS 3410 0220+05\n";
  WindForecast f = parseText(log);
  ASSERT_EQ(f.stations.size(), 2u);
  EXPECT_EQ(f.stations[1].ident, "BOS");
  ASSERT_EQ(f.sets.size(), 2u);
  EXPECT_EQ(f.sets[1].first, 1u);
}

TEST(WindsLogLayouts, BothFixturesHoldTheSameForecastAtTheBulletinsLevels) {
  WindForecast ft = readFixture("briefer-ft.afp"), feet = readFixture("briefer-feet.afp");
  ASSERT_EQ(ft.stations.size(), feet.stations.size());
  // The bulletin's levels: those some station of it forecasts.
  std::array<bool, kLevelCount> bulletinLevel{};
  for (const WindStation& station : ft.stations)
    for (std::size_t j = 0; j < kLevelCount; ++j)
      bulletinLevel[j] = bulletinLevel[j] || station.levels[j].given;
  for (std::size_t s = 0; s < ft.stations.size(); ++s) {
    EXPECT_EQ(ft.stations[s].ident, feet.stations[s].ident);
    for (std::size_t j = 0; j < kLevelCount; ++j) {
      const LevelWind& a = ft.stations[s].levels[j];
      // A group blank in one layout is blank in the other: neither forecasts that level.
      if (bulletinLevel[j]) {
        EXPECT_EQ(a.given, feet.stations[s].levels[j].given) << ft.stations[s].ident << kLevels[j];
      }
      if (!a.given) continue;
      EXPECT_EQ(a.direction, feet.stations[s].levels[j].direction)
          << ft.stations[s].ident << kLevels[j];
      EXPECT_EQ(a.speed, feet.stations[s].levels[j].speed) << ft.stations[s].ident << kLevels[j];
    }
  }
}

// The example under a heading of briefer.afp's manual page: its first literal block.
std::string manualExample(const std::string& heading) {
  std::ifstream in(NAVSUITE_SOURCE_DIR "/docs/man/briefer.afp.5.scdoc");
  std::stringstream page;
  page << in.rdbuf();
  const std::string text = page.str();
  const std::size_t at = text.find("\n# " + heading + "\n");
  const std::size_t open = text.find("```\n", at == std::string::npos ? text.size() : at);
  const std::size_t close = text.find("\n```", open == std::string::npos ? text.size() : open);
  if (close == std::string::npos) {
    ADD_FAILURE() << "no example under " << heading;
    return "";
  }
  return text.substr(open + 4, close + 1 - (open + 4));
}

// The manual shows each layout by an example that reads as the fixture the tests check.
TEST(WindsLogLayouts, TheManualsExamplesReadAsTheFixtures) {
  const struct {
    const char* heading;
    const char* fixture;
  } cases[] = {{"THE FEET TABLE", "briefer-feet.afp"}, {"THE FB BULLETIN", "briefer-ft.afp"}};
  for (const auto& c : cases) {
    const WindForecast shown = parseText(manualExample(c.heading)),
                       fixture = readFixture(c.fixture);
    ASSERT_EQ(shown.sets.size(), fixture.sets.size()) << c.heading;
    for (std::size_t k = 0; k < shown.sets.size(); ++k)
      EXPECT_EQ(shown.sets[k].title, fixture.sets[k].title);
    ASSERT_EQ(shown.stations.size(), fixture.stations.size()) << c.heading;
    for (std::size_t s = 0; s < shown.stations.size(); ++s) {
      const WindStation &a = shown.stations[s], &b = fixture.stations[s];
      EXPECT_EQ(a.ident, b.ident) << c.heading;
      for (std::size_t j = 0; j < kLevelCount; ++j) {
        const std::string where =
            std::string(c.heading) + " " + b.ident + " " + std::to_string(kLevels[j]);
        EXPECT_EQ(a.levels[j].given, b.levels[j].given) << where;
        EXPECT_EQ(a.levels[j].direction, b.levels[j].direction) << where;
        EXPECT_EQ(a.levels[j].speed, b.levels[j].speed) << where;
      }
    }
  }
}

}  // namespace
