#pragma once
// What the chart takes from the plan's work files: ident, latitude and longitude of the
// origin and the destination ("origdest.$$$", lines 2 and 4 with "%s%s%f%f") and of each
// waypoint ("route$$$.$$$", "%s%f%f%s").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aerodata/byte_source.h"

namespace mapdeck {

struct RoutePoint {
  std::string ident;
  float latitude = 0, longitude = 0;
};

struct PlanEnds {
  RoutePoint origin, destination;
};

// nullopt when the file lacks either position line or a line does not scan: no route then.
std::optional<PlanEnds> readPlanEnds(const aerodata::ByteSource& origdest);
// The waypoints in order, at most maxPoints; a line that does not scan ends the list.
std::vector<RoutePoint> readRoutePoints(const aerodata::ByteSource& route, std::size_t maxPoints);

}  // namespace mapdeck
