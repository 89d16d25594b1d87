/*
 * Draws the planned route from the two plan files: a straight line between the ends, then a second
 * line through the waypoints. Both files are read before the pointer is hidden, so the early
 * returns leave screen and pointer as they were. The second line relies on the graphics current
 * position, carried from one waypoint to the next.
 */
#include "mapdeck/chart/route_drawing.h"

#include <cctype>
#include <optional>
#include <vector>

#include "aerodata/byte_source.h"
#include "common/plan/route_positions.h"
#include "common/plan/work_file_layout.h"
#include "common/plan/work_files.h"
#include "platform/graphics/graphics.h"
#include "screen/mouse.h"

using screen::MouseShow, screen::MouseHide;

namespace mapdeck {

namespace gfx = platform::graphics;

using common::PlanEnds, common::RoutePoint;

namespace {

// The chart marks an intersection only when its ident begins with a letter.
bool marked(const RoutePoint& w) {
  // The cast keeps isalpha defined for characters above 127.
  return common::isIntersectionIdent(w.ident) &&
         std::isalpha(static_cast<unsigned char>(w.ident[0]));
}

}  // namespace

void drawRoute(const ChartView& view) {
  const aerodata::FileSource origdest(common::kEndpointFile);
  if (!origdest.isOpen()) return;
  aerodata::LineCursor endLines(origdest, 0, common::work_layout::kMaxLineLength);
  const std::optional<PlanEnds> ends =
      common::readPlanEnds([&](std::string& line) { return endLines.next(line); });
  if (!ends) return;
  std::vector<RoutePoint> waypoints;
  const aerodata::FileSource route(common::kRouteFile);
  const bool haveRoute = route.isOpen();
  if (haveRoute) {
    aerodata::LineCursor routeLines(route, 0, common::work_layout::kMaxLineLength);
    waypoints = common::readRoutePoints([&](std::string& line) { return routeLines.next(line); },
                                        common::kMaxWaypoints);
  }

  MouseHide();
  const gfx::Point origin = toScreen(view, ends->origin.latitude, ends->origin.longitude);
  const gfx::Point destination =
      toScreen(view, ends->destination.latitude, ends->destination.longitude);
  gfx::setColour(12);
  gfx::line(origin.x, origin.y, destination.x, destination.y);
  if (haveRoute) {
    gfx::setColour(11);
    gfx::setFillColour(11);
    gfx::moveTo(origin.x, origin.y);
    for (const RoutePoint& w : waypoints) {
      const gfx::Point p = toScreen(view, w.latitude, w.longitude);
      gfx::lineTo(p.x, p.y);
      // An unmarked waypoint still bends the line, as lineTo has already gone through it.
      if (!marked(w)) continue;
      // Around (100, 100) the corners are (96, 104), (100, 96) and (104, 104).
      const gfx::Point triangle[3] = {{p.x - 4, p.y + 4}, {p.x, p.y - 4}, {p.x + 4, p.y + 4}};
      gfx::fillPolygon(triangle);
      gfx::textAt(p.x, p.y + 6, w.ident);
      // The next leg starts at the waypoint, whatever the triangle and text did to the current
      // position.
      gfx::moveTo(p.x, p.y);
    }
    // With no waypoints read, this runs over the direct course in colour 11.
    gfx::lineTo(destination.x, destination.y);
  }
  gfx::setColour(15);
  MouseShow();
}

}  // namespace mapdeck
