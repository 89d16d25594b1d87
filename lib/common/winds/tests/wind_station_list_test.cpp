#include "common/winds/wind_station_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using common::kMaxRefStations;
using common::parseRefStations;
using common::readRefStations;
using common::RefStation;
using common::TextLineReader;

namespace {

std::vector<RefStation> parseText(const std::string& text) {
  FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  TextLineReader lines(file, 80);
  auto stations = parseRefStations(lines);
  std::fclose(file);
  return stations;
}

TEST(WindStationList, ReadsTheBuildersLayout) {
  std::vector<RefStation> stations;
  ASSERT_TRUE(readRefStations(NAVSUITE_SOURCE_DIR "/data/fixtures/winds/windalft.loc", stations));
  ASSERT_EQ(stations.size(), 5u);
  EXPECT_EQ(stations[1].ident, "ABQ");
  EXPECT_NEAR(stations[1].latitude, 35 + 2.57 / 60, 1e-12);
  EXPECT_NEAR(stations[1].longitude, 106 + 48.97 / 60, 1e-12);
  EXPECT_EQ(stations[1].magVar, -9);
  EXPECT_FALSE(readRefStations("no-such-windalft.loc", stations));
}

TEST(WindStationList, StopsAtTheFirstLineThatHoldsNoStation) {
  auto stations = parseText(
      "ABI  32 28.87  99 51.82  -4\n\nABQ  35  2.57 106 48.97  -9\nBAD 1 2 3\n"
      "BOS  42 21.47  70 59.38  14\n");
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_EQ(stations[1].ident, "ABQ");
  EXPECT_TRUE(parseText("TOOLONGID 1 2 3 4 5\n").empty());
}

TEST(WindStationList, KeepsAtMostTheLimit) {
  std::string text;
  for (int i = 0; i < 200; ++i)
    text.append("S").append(std::to_string(i)).append(" 30 0.00 100 0.00 5\r\n");
  EXPECT_EQ(parseText(text).size(), kMaxRefStations);
}

}  // namespace
