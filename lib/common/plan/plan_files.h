#pragma once
// The plan's three work files as the computing programs read them.
#include <string>
#include <vector>

#include "common/plan/work_files.h"

namespace common {

struct PlanFiles {
  Endpoint origin;
  Endpoint destination;
  std::vector<Waypoint> waypoints;
  std::vector<WindEntry> winds;
};

// Reads "origdest.$$$", "route$$$.$$$" and "planwind.$$$" (one wind per leg at most). Every
// file must open before any is read, so a missing one is named in the order the programs
// open them: endpoints, winds, route.
bool readPlanFiles(PlanFiles& plan, std::string& error);

}  // namespace common
