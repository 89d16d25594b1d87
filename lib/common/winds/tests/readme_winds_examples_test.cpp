// The README's two winds examples, taken from between their marker comments, read as INS
// reads them: one forecast in both layouts, and the worked wind the README states.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "common/winds/tests/winds_text.h"
#include "common/winds/winds_aloft_log.h"
#include "common/winds/winds_compute.h"

using namespace common::winds_log;
using common::RefStation;

namespace {

const std::string kReadme = NAVSUITE_SOURCE_DIR "/README.md";
const std::string kEndMarker = "<!-- end of winds example -->";

// The fenced block between the marker and the end marker, without its fence lines.
std::string readmeExample(const std::string& marker) {
  std::ifstream in(kReadme, std::ios::binary);
  const std::string readme(std::istreambuf_iterator<char>(in), {});
  const size_t at = readme.find(marker);
  if (at == std::string::npos) return "";
  const size_t end = readme.find(kEndMarker, at);
  const size_t fenceOpen = readme.find("```", at);
  const size_t first = readme.find('\n', fenceOpen) + 1;
  const size_t fenceClose = readme.rfind("```", end);
  if (end == std::string::npos || fenceOpen > end || fenceClose <= first) return "";
  return readme.substr(first, fenceClose - first);
}

const LevelWind& at(const WindStation& station, int32_t altitude) {
  return station.levels[levelIndex(altitude)];
}

const WindStation& station(const WindForecast& forecast, const char* ident) {
  const WindStation* found = forecast.find(forecast.sets.at(0), ident);
  EXPECT_NE(found, nullptr) << ident;
  static const WindStation none{};
  return found != nullptr ? *found : none;
}

class ReadmeWinds : public ::testing::Test {
 protected:
  WindForecast bulletin = parseText(readmeExample("<!-- winds example: FB bulletin -->"));
  WindForecast table = parseText(readmeExample("<!-- winds example: FEET table -->"));
};

TEST_F(ReadmeWinds, EachLayoutIsOneSetOfTheSixStations) {
  for (const WindForecast* forecast : {&bulletin, &table}) {
    ASSERT_EQ(forecast->sets.size(), 1u);
    EXPECT_EQ(forecast->sets[0].title, "VALID 311800Z   FOR USE 1400-2100Z. ");
    EXPECT_EQ(forecast->stations.size(), 6u);
  }
  EXPECT_EQ(bulletin.stations.front().layout, Layout::Ft);
  EXPECT_EQ(table.stations.front().layout, Layout::Feet);
}

TEST_F(ReadmeWinds, BothLayoutsHoldTheSameForecastAtTheBulletinsLevels) {
  for (const WindStation& fromBulletin : bulletin.stations) {
    const WindStation& fromTable = station(table, fromBulletin.ident.c_str());
    for (std::size_t j = 0; j < kLevelCount; ++j) {
      const LevelWind& a = fromBulletin.levels[j];
      if (!a.given) continue;
      const LevelWind& b = fromTable.levels[j];
      EXPECT_TRUE(b.given) << fromBulletin.ident << " " << kLevels[j];
      EXPECT_EQ(a.direction, b.direction) << fromBulletin.ident << " " << kLevels[j];
      EXPECT_EQ(a.speed, b.speed) << fromBulletin.ident << " " << kLevels[j];
    }
  }
}

TEST_F(ReadmeWinds, TheGroupsTheTextPointsOut) {
  for (const WindForecast* forecast : {&bulletin, &table}) {
    const WindStation& sfo = station(*forecast, "SFO");
    EXPECT_EQ(at(sfo, 39000).direction, 28);  // 780563
    EXPECT_EQ(at(sfo, 39000).speed, 105);
    EXPECT_FALSE(at(station(*forecast, "BIH"), 3000).given);
    EXPECT_TRUE(at(station(*forecast, "BIH"), 6000).given);
  }
}

TEST_F(ReadmeWinds, TheWorkedWindAtSanFrancisco) {
  // SFO as windalft.loc gives it: the model's 13 degrees east.
  const std::vector<RefStation> stations = {{"SFO", 37 + 37.17 / 60, 122 + 22.43 / 60, -13}};
  for (const WindForecast* forecast : {&bulletin, &table}) {
    int direction = 0, speed = 0;
    ASSERT_TRUE(common::windAtAltitude(station(*forecast, "SFO"), 6500, direction, speed));
    EXPECT_EQ(direction, 289);
    EXPECT_EQ(speed, 20);
    common::StationChoice choice;
    const auto winds = common::computeWinds(*forecast, forecast->sets.at(0), stations,
                                            {{"KSFO", 37.6198, 122.3748}}, 6500, choice);
    ASSERT_EQ(winds.size(), 1u);
    EXPECT_EQ(winds[0].windDir, 276);
    EXPECT_EQ(winds[0].windVel, 20);
  }
}

}  // namespace
