#pragma once
// The plan's route as the GPS and tablet files carry it: the departure, every waypoint of
// the route file in flight order, the destination, each with the kind of fix it is.
#include <string>
#include <vector>

#include "common/plan/work_files.h"

namespace planexport {

enum class PointKind { Airport, Vor, Ndb, Intersection, OtherNavaid };

struct ExportPoint {
  std::string ident;
  // Decimal degrees as the work files hold them, latitude north positive, longitude EAST
  // positive as both formats have it (the work files have west positive).
  float latitude = 0;
  float longitude = 0;
  PointKind kind = PointKind::Airport;
  std::string name;         // what the fix is called: airport or navaid name, the fix's text
  std::string description;  // the name with what else tells the fix apart
};

// The kind a navaid's type gives: VOR, VORDME and VORTAC are VORs, NDB and its kin NDBs;
// anything else (a TACAN) is a navaid the GPS knows only by its position.
PointKind navaidKind(const std::string& navType);

// The points in order; false with error when a position lies off the earth, which no
// work file that a program of the suite wrote holds.
bool exportPoints(const common::Endpoint& origin, const std::vector<common::Waypoint>& waypoints,
                  const common::Endpoint& destination, std::vector<ExportPoint>& points,
                  std::string& error);

// The route's name in both files: "KSFO TO KLAX", from the first and the last point.
std::string routeName(const std::vector<ExportPoint>& points);

}  // namespace planexport
