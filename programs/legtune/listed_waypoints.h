#pragma once
// The waypoints of "route$$$.$$$" that the editor's list still holds: the list's idents
// matched forward through the route, as leaving the editor keeps their lines.
#include <string>
#include <vector>

#include "common/plan/work_files.h"

std::vector<common::Waypoint> listedWaypoints(const std::vector<common::Waypoint>& route,
                                              const std::vector<std::string>& listedIdents);
