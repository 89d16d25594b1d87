#include "common/winds/winds_compute.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/winds/tests/winds_text.h"

using namespace common::winds_log;
using namespace common;

namespace {

const std::string kFixtures = NAVSUITE_SOURCE_DIR "/data/fixtures/winds/";

// A "FEET" station with the given (tens of degrees, knots) at some levels and a forecast of
// calm ("0000") at every other.
WindStation feetStation(std::initializer_list<std::tuple<int32_t, int, int>> winds) {
  WindStation station{"ABI", Layout::Feet, {}};
  for (LevelWind& level : station.levels) level.given = true;
  for (auto [altitude, direction, speed] : winds)
    station.levels[levelIndex(altitude)] = {direction, speed, true};
  return station;
}

struct Wind {
  int direction, speed;
};

Wind windAt(const WindStation& station, int32_t altitude) {
  Wind w{-99, -99};
  EXPECT_TRUE(windAtAltitude(station, altitude, w.direction, w.speed)) << altitude;
  return w;
}

TEST(WindsInterpolation, DirectionsTakeTheShortWayRoundNorth) {
  struct Case {
    int a, b;
    double f;
    int expected;
  } cases[] = {
      {270, 300, 0.5, 285},  {340, 20, 0.5, 360},  {350, 50, 0.5, 20}, {20, 340, 0.5, 360},
      {50, 350, 0.5, 20},    {270, 300, 0.0, 270}, {0, 0, 0.0, 360},   {360, 360, 0.0, 360},
      {300, 270, 0.25, 293},  // the step is truncated before the lower direction is added
  };
  for (const Case& c : cases)
    EXPECT_EQ(interpolateDirection(c.a, c.b, c.f), c.expected)
        << c.a << " to " << c.b << " at " << c.f;
}

TEST(WindsInterpolation, EveryDirectionWrittenLiesFrom1To360) {
  struct Case {
    int degrees, expected;
  } cases[] = {{0, 360},  {-7, 353},   {366, 6},    {360, 360}, {1, 1},      {361, 1},
               {-359, 1}, {-360, 360}, {-361, 359}, {720, 360}, {-130, 230}, {185, 185}};
  for (const Case& c : cases) EXPECT_EQ(flyableDirection(c.degrees), c.expected) << c.degrees;
}

TEST(WindsInterpolation, TheLevelBracketOfTheCruiseAltitude) {
  WindStation station =
      feetStation({{3000, 22, 15}, {6000, 27, 10}, {9000, 30, 20}, {12000, 34, 40}});
  struct Case {
    int32_t altitude;
    int direction, speed;
  } cases[] = {
      {9000, 300, 20},                                      // f = 0: the 9000-foot group unchanged
      {7500, 285, 15},                                      // halfway
      {2500, 220, 15},                                      // below 3000 feet: the 3000-foot group
      {-100, 220, 15},  {3000, 220, 15}, {11000, 326, 33},  // two thirds: 300 + 26, 20 + 13.3
      {13500, 350, 20},  // halfway to a forecast calm at 15000, read as north at 0 knots
      {60000, 360, 0},   // above 53000: its calm group
  };
  for (const Case& c : cases) {
    Wind w = windAt(station, c.altitude);
    EXPECT_EQ(w.direction, c.direction) << c.altitude;
    EXPECT_EQ(w.speed, c.speed) << c.altitude;
  }
  // A speed falling with height is truncated as a whole: 20 + (10 - 20) * 0.25 = 17.5.
  WindStation falling = feetStation({{6000, 27, 20}, {9000, 27, 10}});
  EXPECT_EQ(windAt(falling, 6750).speed, 17);
}

TEST(WindsInterpolation, AcrossNorthBetweenLevels) {
  EXPECT_EQ(windAt(feetStation({{6000, 34, 10}, {9000, 2, 20}}), 7500).direction, 360);
  EXPECT_EQ(windAt(feetStation({{6000, 35, 10}, {9000, 5, 20}}), 7500).direction, 20);
  EXPECT_EQ(windAt(feetStation({{6000, 2, 10}, {9000, 34, 20}}), 7500).direction, 360);
  EXPECT_EQ(windAt(feetStation({{6000, 5, 10}, {9000, 35, 20}}), 7500).direction, 20);
  EXPECT_EQ(windAt(feetStation({{6000, 34, 10}, {9000, 2, 20}}), 7500).speed, 15);
}

TEST(WindsInterpolation, TheBulletinLayoutSkipsLevelsItDoesNotGive) {
  WindStation ft{"ABQ", Layout::Ft, {}};
  ft.levels[levelIndex(9000)] = {27, 10, true};
  ft.levels[levelIndex(12000)] = {27, 20, true};
  ft.levels[levelIndex(18000)] = {27, 50, true};
  struct Case {
    int32_t altitude;
    int speed;
  } cases[] = {{5000, 10}, {9000, 10}, {15000, 35}, {18000, 50}, {39000, 50}};
  for (const Case& c : cases) EXPECT_EQ(windAt(ft, c.altitude).speed, c.speed) << c.altitude;
  WindStation none{"XYZ", Layout::Ft, {}};
  int direction, speed;
  EXPECT_FALSE(windAtAltitude(none, 9000, direction, speed));
}

TEST(WindsInterpolation, BulletinAndFeetLayoutsAgreeAtTheLevelsBothHave) {
  WindForecast ft, feet;
  ASSERT_TRUE(readWindsLog(kFixtures + "briefer-ft.afp", ft));
  ASSERT_TRUE(readWindsLog(kFixtures + "briefer-feet.afp", feet));
  ASSERT_EQ(ft.stations.size(), 4u);
  ASSERT_EQ(feet.stations.size(), 4u);
  // Altitudes whose bracketing levels both layouts give (between 12000 and 24000 and above
  // 39000 the "FEET" table has levels of its own); ABQ forecasts nothing below 9000 in either.
  const int32_t altitudes[] = {3000,  4500,  6000,  7000,  9000,  10500, 12000, 18000,
                               24000, 27000, 30000, 32500, 34000, 36000, 39000};
  for (std::size_t s = 0; s < ft.stations.size(); ++s) {
    const WindStation& a = ft.stations[s];
    const WindStation& b = feet.stations[s];
    ASSERT_EQ(a.ident, b.ident);
    for (int32_t altitude : altitudes) {
      Wind x = windAt(a, altitude), y = windAt(b, altitude);
      EXPECT_EQ(x.direction, y.direction) << a.ident << " " << altitude;
      EXPECT_EQ(x.speed, y.speed) << a.ident << " " << altitude;
    }
  }
}

TEST(WindsStations, DistancesOrderStationsByNearness) {
  EXPECT_NEAR(stationDistanceNm({33.0, 100.0}, {34.0, 100.0}), 60.0, 0.01);
  EXPECT_NEAR(stationDistanceNm({33.0, 100.0}, {33.0, 100.0}), 0.0, 0.01);
  EXPECT_LT(stationDistanceNm({33.0, 100.0}, {33.5, 100.5}),
            stationDistanceNm({33.0, 100.0}, {34.0, 100.2}));
}

// From the point to the station with the division by the tangent, to the last bit: a change
// of order or form moves it.
TEST(WindsStations, DistanceKeepsItsOrderAndForm) {
  EXPECT_EQ(stationDistanceNm({48.472, 84.865}, {48.665, 83.684}), 48.297917084838026);
}

class WindsRoute : public ::testing::Test {
 protected:
  void SetUp() override {
    forecast.stations = {feetStation({{9000, 27, 20}}), feetStation({{9000, 9, 30}})};
    forecast.stations[0].ident = "AAA";
    forecast.stations[1].ident = "BBB";
    forecast.sets = {{"ONE", 0, 1, {}}, {"TWO", 0, 2, {}}};
  }
  std::vector<WindEntry> compute(const std::vector<WindPoint>& points, const WindSet& set) {
    return computeWinds(forecast, set, stations, points, 9000, choice);
  }
  WindForecast forecast;
  std::vector<RefStation> stations = {{"AAA", 33.0, 100.0, 7}, {"BBB", 36.0, 100.0, -3}};
  StationChoice choice;
};

TEST_F(WindsRoute, EachPointTakesItsNearestStationWithItsVariation) {
  auto winds =
      compute({{"KAAA", 33.1, 100.1}, {"P1", 35.9, 100.0}, {"P2", 34.4, 100.0}}, forecast.sets[1]);
  ASSERT_EQ(winds.size(), 3u);
  EXPECT_EQ(winds[0].ident, "KAAA");
  EXPECT_EQ(winds[0].windDir, 277);
  EXPECT_EQ(winds[0].windVel, 20);
  EXPECT_EQ(winds[1].windDir, 87);
  EXPECT_EQ(winds[1].windVel, 30);
  EXPECT_EQ(winds[2].windDir, 277);  // 1.4 degrees from AAA, 1.6 from BBB
}

TEST_F(WindsRoute, TheVariationNeverTakesADirectionOutOf1To360) {
  forecast.stations[0].levels[levelIndex(9000)].direction = 1;  // AAA 010
  forecast.stations[1].levels[levelIndex(9000)].direction = 1;  // BBB 010
  stations[0].magVar = 355;                                     // 365
  stations[1].magVar = -15;                                     // -5
  auto winds =
      compute({{"KAAA", 33.1, 100.1}, {"P1", 35.9, 100.0}, {"FAR", 45.0, 80.0}}, forecast.sets[1]);
  EXPECT_EQ(winds[0].windDir, 5);
  EXPECT_EQ(winds[1].windDir, 355);
  EXPECT_EQ(winds[2].windDir, 355);  // the kept station, its variation with it
  stations[0].magVar = -10;          // 010 less 10 is north: 360, never 0
  EXPECT_EQ(compute({{"KAAA", 33.1, 100.1}}, forecast.sets[1])[0].windDir, 360);
}

TEST_F(WindsRoute, AStationTheSetLacksIsPassedOverForTheNextNearest) {
  // P1 is nearest BBB, which set ONE lacks; AAA is within reach. P2 has only BBB near.
  auto winds =
      compute({{"KAAA", 33.1, 100.1}, {"P1", 35.9, 100.0}, {"P2", 37.0, 100.0}}, forecast.sets[0]);
  EXPECT_EQ(winds[1].windDir, 277);
  EXPECT_EQ(winds[1].windVel, 20);
  EXPECT_EQ(winds[2].windDir, -1);
  EXPECT_EQ(winds[2].windVel, -1);
}

TEST_F(WindsRoute, APointFarFromEveryStationKeepsThePreviousChoiceAcrossCalls) {
  auto winds = compute({{"P1", 35.9, 100.0}, {"FAR", 45.0, 80.0}}, forecast.sets[1]);
  EXPECT_EQ(winds[1].windDir, 87);  // BBB, from the point before
  winds = compute({{"FAR", 45.0, 80.0}}, forecast.sets[1]);
  EXPECT_EQ(winds[0].windDir, 87);  // and from the call before
  StationChoice fresh;
  winds = computeWinds(forecast, forecast.sets[1], stations, {{"FAR", 45.0, 80.0}}, 9000, fresh);
  EXPECT_EQ(winds[0].windVel, -1);  // nothing chosen yet
  // 2.9 degrees is already too far, in latitude or in longitude.
  winds = computeWinds(forecast, forecast.sets[1], stations, {{"EDGE", 33.0, 97.1}}, 9000, fresh);
  EXPECT_EQ(winds[0].windVel, -1);
  winds = computeWinds(forecast, forecast.sets[1], stations, {{"IN", 33.0, 97.11}}, 9000, fresh);
  EXPECT_EQ(winds[0].windVel, 20);
}

// A station list and a log of their own for the choice among stations: the nearest is not
// always forecast. Every station is at 33 north but BLNK and LONE; SLOW's 10 knots and
// FAST's 20 at 9000 feet tell which was taken. NEAR and LONE are not in the log, BLNK is
// but gives no level.
const char kChoiceStations[] =
    "NEAR 33  0.0 100  0.0   0\r\n"
    "SLOW 33  0.0 101  0.0   0\r\n"
    "FAST 33  0.0 102 30.0   0\r\n"
    "BLNK 33 30.0 100  0.0   0\r\n"
    "LONE 40  0.0  90  0.0   0\r\n";
const char kChoiceLog[] =
    "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n"
    "FEET  SLOW    FAST    BLNK\r\n"
    " 9000 2710+05 2720+05\r\n"
    "==\r\n";

std::vector<RefStation> stationsOf(const std::string& text) {
  FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  TextLineReader lines(file, 80);
  std::vector<RefStation> stations = parseRefStations(lines);
  std::fclose(file);
  return stations;
}

TEST(WindsStationChoice, TheNearestStationTheLogForecasts) {
  const std::vector<RefStation> stations = stationsOf(kChoiceStations);
  const WindForecast forecast = parseText(kChoiceLog);
  ASSERT_EQ(stations.size(), 5u);
  ASSERT_EQ(forecast.sets.size(), 1u);
  // Each case a route from a fresh choice; the speeds its points get, -1 for no wind.
  struct Case {
    const char* name;
    std::vector<WindPoint> points;
    std::vector<int> speeds;
  } cases[] = {
      {"at a forecast station", {{"P", 33.0, 101.0}}, {10}},
      {"the nearer of two forecast", {{"P", 33.0, 101.9}}, {20}},
      {"nearest not in the log: the next nearest within reach", {{"P", 33.0, 100.0}}, {10}},
      {"nearest listed without a level, then one not in the log: the forecast one after",
       {{"P", 33.5, 100.0}},
       {10}},
      {"the forecast one is beyond reach: no wind, as the point before's stays in effect",
       {{"P1", 33.0, 101.0}, {"P2", 33.0, 97.5}},
       {10, -1}},
      {"none near at all: the station of the point before",
       {{"P1", 33.0, 102.5}, {"FAR", 45.0, 80.0}},
       {20, 20}},
      {"near only to a station not in the log: no wind",
       {{"P1", 33.0, 101.0}, {"P2", 40.0, 90.0}},
       {10, -1}},
      {"and a point near none after it has none to keep",
       {{"P1", 33.0, 101.0}, {"P2", 40.0, 90.0}, {"FAR", 45.0, 80.0}},
       {10, -1, -1}},
  };
  for (const Case& c : cases) {
    StationChoice choice;
    const auto winds = computeWinds(forecast, forecast.sets[0], stations, c.points, 9000, choice);
    std::vector<int> speeds;
    for (const WindEntry& wind : winds) {
      speeds.push_back(wind.windVel);
      EXPECT_EQ(wind.windDir, wind.windVel < 0 ? -1 : 270) << c.name << " " << wind.ident;
    }
    EXPECT_EQ(speeds, c.speeds) << c.name;
  }
}

}  // namespace
