#include "planexport/export_points.h"

#include <cmath>

#include "common/text/text_fields.h"

using common::Endpoint;
using common::trimBothEnds;
using common::Waypoint;
using common::WaypointForm;

namespace planexport {

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string joined(const std::string& a, const char* separator, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + separator + b;
}

ExportPoint airportPoint(const Endpoint& e) {
  ExportPoint p;
  p.ident = e.ident;
  p.latitude = e.latitude;
  p.longitude = 0.0f - e.longitude;
  p.kind = PointKind::Airport;
  p.name = trimBothEnds(e.name);
  std::string place = trimBothEnds(e.city);
  const std::string state = trimBothEnds(e.state);
  // The planner writes "--" where it knows no state.
  if (state.size() == 2 && state != "--") place = joined(place, " ", state);
  p.description = joined(p.name, ", ", place);
  return p;
}

ExportPoint waypointPoint(const Waypoint& w) {
  ExportPoint p;
  p.ident = w.ident;
  p.latitude = w.latitude;
  p.longitude = 0.0f - w.longitude;
  if (w.form == WaypointForm::Intersection) {
    p.kind = PointKind::Intersection;
    p.name = trimBothEnds(w.description);
    p.description = p.name;
  } else {
    const std::string type = trimBothEnds(w.navType);
    p.kind = navaidKind(type);
    p.name = trimBothEnds(w.name);
    p.description = joined(joined(p.name, " ", type), " ", trimBothEnds(w.frequencyText));
  }
  return p;
}

// NaN compares false both ways, so it lands here too.
bool onTheEarth(const ExportPoint& p) {
  return p.latitude >= -90 && p.latitude <= 90 && p.longitude >= -180 && p.longitude <= 180;
}

}  // namespace

PointKind navaidKind(const std::string& navType) {
  if (startsWith(navType, "VOR")) return PointKind::Vor;
  if (startsWith(navType, "NDB")) return PointKind::Ndb;
  return PointKind::OtherNavaid;
}

bool exportPoints(const Endpoint& origin, const std::vector<Waypoint>& waypoints,
                  const Endpoint& destination, std::vector<ExportPoint>& points,
                  std::string& error) {
  points.clear();
  points.push_back(airportPoint(origin));
  for (const Waypoint& w : waypoints) points.push_back(waypointPoint(w));
  points.push_back(airportPoint(destination));
  for (const ExportPoint& p : points)
    if (!onTheEarth(p)) {
      error = "The position of " + p.ident + " lies off the earth: the plan is damaged";
      return false;
    }
  return true;
}

std::string routeName(const std::vector<ExportPoint>& points) {
  if (points.empty()) return "";
  return points.front().ident + " TO " + points.back().ident;
}

}  // namespace planexport
