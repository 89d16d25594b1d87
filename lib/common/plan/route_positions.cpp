#include "common/plan/route_positions.h"

#include <string_view>

#include "common/text/scanf_fields.h"

namespace common {

namespace {

// The ident, then (on an endpoint's line) the station, then the latitude and the longitude.
bool scanPoint(const std::string& line, bool withStation, RoutePoint& out) {
  const std::vector<std::string_view> words = scanfWords(line);
  const std::size_t latitude = withStation ? 2 : 1;
  if (words.size() <= latitude + 1) return false;
  out.ident = std::string(words[0]);
  return scanfReal(words[latitude], out.latitude) && scanfReal(words[latitude + 1], out.longitude);
}

}  // namespace

std::optional<PlanEnds> readPlanEnds(const NextLine& origdest) {
  std::string line[4];
  for (std::string& l : line)
    if (!origdest(l)) return std::nullopt;
  PlanEnds ends;
  if (!scanPoint(line[1], true, ends.origin) || !scanPoint(line[3], true, ends.destination))
    return std::nullopt;
  return ends;
}

std::vector<RoutePoint> readRoutePoints(const NextLine& route, std::size_t maxPoints) {
  std::vector<RoutePoint> points;
  std::string line;
  RoutePoint p;
  while (points.size() < maxPoints && route(line) && scanPoint(line, false, p)) points.push_back(p);
  return points;
}

}  // namespace common
