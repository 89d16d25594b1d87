// The station list reader on what the data builder writes: the fixture build, and the
// national data.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/winds/wind_station_list.h"
#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

TEST(WindStationBuild, ReadsTheFixtureBuildsStations) {
  ScratchDir dir;
  ASSERT_EQ(buildFixtureData("data"), "");
  std::vector<common::RefStation> stations;
  ASSERT_TRUE(common::readRefStations("data/windalft.loc", stations));
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0].ident, "RBL");
  EXPECT_NEAR(stations[0].latitude, 40.15, 1e-9);
  // Longitudes in the list are west positive, so 122.25 lies in California.
  EXPECT_NEAR(stations[0].longitude, 122.25, 1e-9);
  // Variation is west positive as well: -13 means 13 degrees east.
  EXPECT_EQ(stations[0].magVar, -13);
  EXPECT_EQ(stations[2].ident, "SFO");
  EXPECT_NEAR(stations[2].latitude, 37.62, 1e-9);
  EXPECT_EQ(stations[2].magVar, -13) << "the model's at the SFO VOR, not its declination of 17 E";
}

TEST(WindStationBuild, ReadsEveryNationalStation) {
  if (!requireNationalData({"windalft.loc"})) return;
  const std::string path = (nationalDataDir() / "windalft.loc").string();
  std::string text = ScratchDir::read(path);
  std::size_t lines = 0;
  // Each station is expected to take one line ending in a newline, so the newline count is the
  // number the reader must return. A line it passed over would show up as a shortfall.
  for (char c : text) lines += c == '\n';
  std::vector<common::RefStation> stations;
  ASSERT_TRUE(common::readRefStations(path, stations));
  EXPECT_EQ(stations.size(), lines);
  // The national list must also fit within the station limit declared beside the reader.
  EXPECT_LE(stations.size(), common::kMaxRefStations);
}

}  // namespace
