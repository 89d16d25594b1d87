#pragma once
// The texts of a log's point that the screen log and the printed log show alike: its ident
// and frequency columns, and an intersection's label; and which record each point is.
#include <string>
#include <vector>

#include "common/navlog/leg_engine.h"
#include "common/plan/plan_files.h"
#include "common/plan/work_files.h"

namespace common {

struct IdentAndFrequency {
  std::string identText;
  std::string freqText;
};

IdentAndFrequency identAndFrequency(const Endpoint& endpoint);
IdentAndFrequency identAndFrequency(const Waypoint& waypoint);  // blank for an intersection

// An intersection's ident and the kind of fix it is: "JAMES (RPRTING PNT)".
std::string intersectionLabel(const Waypoint& intersection);

// One text per point of the log, in flight order, from the record the point came from: the
// origin, each waypoint the engine flew (at most kMaxWaypoints), the destination.
template <class Texts, class OfEndpoint, class OfWaypoint>
std::vector<Texts> textsOfLogPoints(const PlanFiles& plan, const NavLog& log, OfEndpoint origin,
                                    OfWaypoint waypoint, OfEndpoint destination) {
  std::vector<Texts> texts;
  texts.reserve(log.points.size());
  texts.push_back(origin(plan.origin));
  for (size_t k = 0; k + 2 < log.points.size(); ++k) texts.push_back(waypoint(plan.waypoints[k]));
  texts.push_back(destination(plan.destination));
  return texts;
}

}  // namespace common
