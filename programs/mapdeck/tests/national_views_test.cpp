// The positioned passes over the national chart files against a scan of the whole files: in every
// view of the chart, the points the passes find are the points that lie within the bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mapdeck/core/chart_files.h"
#include "mapdeck/core/view_keys.h"
#include "mapdeck/core/visible_points.h"
#include "tests/support/national_data.h"

namespace mapdeck {
namespace {

namespace fs = std::filesystem;

struct Point {
  std::string ident;
  float lat, lon;
};

// Reads records from offset 0 until the reader refuses one, without any index, which makes the
// result a reference for the indexed passes. File order and repeated records are kept.
template <typename Record, typename Read>
std::vector<Point> wholeFile(const aerodata::ByteSource& loc, Read read) {
  std::vector<Point> points;
  ChartFieldReader in(loc, 0);
  Record r;
  while (read(in, r)) points.push_back({r.ident, r.latitude, r.longitude});
  return points;
}

// The edges count as inside, and the bounds are narrowed to float so that they are compared at the
// precision of the stored coordinates. The key joins ident and position, because one ident may
// occur at several places; records equal in both collapse into one entry.
std::set<std::string> inside(const std::vector<Point>& points, const ChartView& view) {
  std::set<std::string> found;
  for (const Point& p : points)
    if (p.lat >= static_cast<float>(view.latMin) && p.lat <= static_cast<float>(view.latMax) &&
        p.lon >= static_cast<float>(view.lonMin) && p.lon <= static_cast<float>(view.lonMax))
      found.insert(p.ident + "@" + std::to_string(p.lat) + "," + std::to_string(p.lon));
  return found;
}

class NationalViews : public ::testing::Test {
 protected:
  void SetUp() override { requireNationalData({"apt.loc"}); }
};

TEST_F(NationalViews, ThePassesFindEveryPointInTheBoundsAndNoOther) {
  const aerodata::FileSource aptLoc((nationalDataDir() / "apt.loc").string());
  const aerodata::FileSource navLoc((nationalDataDir() / "nav.loc").string());
  const aerodata::FileSource aptLdx((nationalDataDir() / "apt.ldx").string());
  const aerodata::FileSource navLdx((nationalDataDir() / "nav.ldx").string());
  // The indexes are read once and serve every view, since they depend on the files and not on the
  // view.
  const AirportCellIndex cells = readAirportCellIndex(aptLdx);
  const NavaidLatIndex lats = readNavaidLatIndex(navLdx);
  const std::vector<Point> airports = wholeFile<AirportLocation>(aptLoc, readAirportLocation);
  const std::vector<Point> navaids = wholeFile<NavaidLocation>(navLoc, readNavaidLocation);
  // Without these minimums, files that failed to read would give empty sets on both sides and
  // every comparison below would pass.
  ASSERT_GT(airports.size(), 10000u);
  ASSERT_GT(navaids.size(), 500u);

  int views = 0;
  for (int lat = kViewLatFirst; lat <= kViewLatLast; ++lat)
    for (int lon = kViewLonFirst; lon <= kViewLonLast; ++lon) {
      ChartView view;
      view.viewLat = lat;
      view.viewLon = lon;
      // The bounds come from viewLat and viewLon, so both must be set first; inside() then reads
      // the same bounds as the passes.
      setViewBounds(view);
      // Fresh sets and lists for each view keep points of the previous view out of the comparison.
      // Being sets, they compare which points were found, not their order.
      std::set<std::string> seenAirports, seenNavaids;
      OnScreenAirports airportList;
      OnScreenNavaids navaidList;
      forEachVisibleAirport(aptLoc, cells, view, airportList,
                            [&](const AirportLocation& a, platform::graphics::Point) {
                              // This key must be built exactly as in inside(), down to the
                              // to_string formatting, or equal points would compare as different.
                              seenAirports.insert(a.ident + "@" + std::to_string(a.latitude) + "," +
                                                  std::to_string(a.longitude));
                            });
      forEachVisibleNavaid(navLoc, lats, view, navaidList,
                           [&](const NavaidLocation& n, platform::graphics::Point) {
                             seenNavaids.insert(n.ident + "@" + std::to_string(n.latitude) + "," +
                                                std::to_string(n.longitude));
                           });
      EXPECT_EQ(seenAirports, inside(airports, view)) << "airports of view " << lat << " " << lon;
      EXPECT_EQ(seenNavaids, inside(navaids, view)) << "navaids of view " << lat << " " << lon;
      ++views;
    }
  // Pins the sweep at 1425 views, so a changed or empty latitude or longitude range cannot quietly
  // shrink what is tested.
  EXPECT_EQ(views, 25 * 57);
}

}  // namespace
}  // namespace mapdeck
