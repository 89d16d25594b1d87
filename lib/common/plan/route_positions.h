#pragma once
// What the chart takes from the plan's work files: ident, latitude and longitude of the
// origin and the destination ("origdest.$$$", lines 2 and 4 with "%s%s%f%f") and of each
// waypoint ("route$$$.$$$", "%s%f%f%s"). Unlike the readers of common/plan/work_files.h these
// take words as scanf does and report no fault: what does not scan is not drawn.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace common {

struct RoutePoint {
  std::string ident;
  float latitude = 0, longitude = 0;
};

struct PlanEnds {
  RoutePoint origin, destination;
};

// Hands the next line of a file, its LF removed; false at the end of the file. The lines
// are read at most common::work_layout::kMaxLineLength long.
using NextLine = std::function<bool(std::string& line)>;

// nullopt when the file lacks either position line or a line does not scan: no route then.
std::optional<PlanEnds> readPlanEnds(const NextLine& origdest);
// The waypoints in order, at most maxPoints; a line that does not scan ends the list.
std::vector<RoutePoint> readRoutePoints(const NextLine& route, std::size_t maxPoints);

}  // namespace common
