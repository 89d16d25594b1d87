#include "legtune/listed_waypoints.h"

std::vector<common::Waypoint> listedWaypoints(const std::vector<common::Waypoint>& route,
                                              const std::vector<std::string>& listedIdents) {
  std::vector<common::Waypoint> listed;
  auto next = route.begin();
  for (const std::string& ident : listedIdents) {
    while (next != route.end() && next->ident != ident) ++next;
    if (next == route.end()) break;  // no line left for this ident, nor for those after it
    listed.push_back(*next++);
  }
  return listed;
}
