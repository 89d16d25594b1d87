/*
 * Extracts idents and positions from the plan's two work files. Both readers take bounded lines
 * from a cursor and pass them to scanPoint, which reads the fields of one line.
 */
#include "mapdeck/core/route_points.h"

#include "mapdeck/core/chart_field_reader.h"

namespace mapdeck {

namespace {
constexpr std::size_t kLineLimit = 98;  // lines are read with a 99-byte buffer
constexpr std::size_t kIdentKeep = 98;

bool scanPoint(const std::string& line, bool withCode, RoutePoint& out) {
  // Each line is a source of its own, so a short line fails instead of borrowing fields from the
  // next one.
  const aerodata::MemorySource bytes(line);
  ChartFieldReader in(bytes, 0);
  std::string skipped;
  return in.text(out.ident, kIdentKeep) && (!withCode || in.text(skipped, kIdentKeep)) &&
         in.real(out.latitude) && in.real(out.longitude);
}
}  // namespace

std::optional<PlanEnds> readPlanEnds(const aerodata::ByteSource& origdest) {
  aerodata::LineCursor lines(origdest, 0, kLineLimit);
  std::string line[4];
  for (std::string& l : line)
    if (!lines.next(l)) return std::nullopt;
  PlanEnds ends;
  // Counted from 0, these are the file's second and fourth lines; the other two only have to
  // exist.
  if (!scanPoint(line[1], true, ends.origin) || !scanPoint(line[3], true, ends.destination))
    return std::nullopt;
  return ends;
}

std::vector<RoutePoint> readRoutePoints(const aerodata::ByteSource& route, std::size_t maxPoints) {
  std::vector<RoutePoint> points;
  aerodata::LineCursor lines(route, 0, kLineLimit);
  std::string line;
  RoutePoint p;
  // The limit is tested first, and p is copied only after a full scan, so a partly read point is
  // not listed.
  while (points.size() < maxPoints && lines.next(line) && scanPoint(line, false, p))
    points.push_back(p);
  return points;
}

}  // namespace mapdeck
