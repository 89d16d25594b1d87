#include "bench/ins_inputs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text/strfmt.h"
#include "common/text/text_lines.h"
#include "common/winds/wind_station_list.h"
#include "common/winds/winds_aloft_log.h"
#include "tests/support/feet_layout_log.h"
#include "tests/support/plan_fixtures.h"

using common::strfmt;

namespace ins_inputs {

namespace {

// The route: a straight line in degrees from 34 N 118 W, one waypoint a step.
constexpr float kStartLatitude = 34.0f, kStartLongitude = 118.0f;
constexpr float kLatitudeStep = 0.055f, kLongitudeStep = 0.31f;

float routeLatitudeAt(float longitude) {
  return kStartLatitude + (kStartLongitude - longitude) / kLongitudeStep * kLatitudeStep;
}

std::string stationIdent(std::size_t i) { return strfmt("S%02zu", i); }

struct GridStation {
  int latitude, longitude;
};

// 7 x 25 stations, every 2 degrees from 30 N 70 W, nearest the route first: the first 100
// (those in the log) hold the nearest station of every point.
std::vector<GridStation> stationGrid() {
  std::vector<GridStation> grid;
  for (int lon = 70; lon <= 118; lon += 2)
    for (int lat = 30; lat <= 42; lat += 2) grid.push_back({lat, lon});
  auto offRoute = [](const GridStation& g) {
    return std::abs(float(g.latitude) - routeLatitudeAt(float(g.longitude)));
  };
  std::stable_sort(grid.begin(), grid.end(), [&](const GridStation& a, const GridStation& b) {
    return offRoute(a) < offRoute(b);
  });
  return grid;
}

}  // namespace

common::Endpoint origin() { return klaxAirport(); }

common::Endpoint destination() {
  common::Endpoint e = origin();
  e.ident = "KBOS";
  e.name = "BOSTON LOGAN INTL";
  e.city = "BOSTON";
  e.state = "MA";
  e.latitude = 42.3631f;
  e.longitude = 71.0064f;
  return e;
}

std::string hundredStationLog() {
  std::vector<std::string> idents;
  for (std::size_t i = 0; i < common::winds_log::kMaxStations; ++i)
    idents.push_back(stationIdent(i));
  // Directions from 120 to 300 degrees: with the list's variations (-10 to 9) every wind
  // stays one the editor saves.
  return feetLayoutLog(idents, [](std::size_t s, std::size_t level) {
    return FeetGroup{int(12 + (s + level) % 19), int(10 + s % 20)};
  });
}

std::string stationList() {
  std::string text;
  const std::vector<GridStation> grid = stationGrid();
  static_assert(7 * 25 == common::kMaxRefStations);
  for (std::size_t i = 0; i < grid.size(); ++i)
    common::appendLine(
        text, strfmt("%-4s %2d %5.2f %3d %5.2f %3d", stationIdent(i).c_str(), grid[i].latitude, 0.0,
                     grid[i].longitude, 0.0, int(i % 20) - 10));
  return text;
}

// Intersections with idents of their own, so that the editor's rows and lines pair up.
std::string longestRoute() {
  std::string route;
  for (int i = 0; i < common::kMaxWaypoints; ++i) {
    common::Waypoint w;
    w.form = common::WaypointForm::Intersection;
    w.ident = strfmt("WP%03d", i + 1);
    w.latitude = kStartLatitude + float(i) * kLatitudeStep;
    w.longitude = kStartLongitude - float(i) * kLongitudeStep;
    w.fixType = "RP";
    w.description = "BENCH";
    common::appendLine(route, common::formatWaypoint(w));
  }
  return route;
}

}  // namespace ins_inputs
