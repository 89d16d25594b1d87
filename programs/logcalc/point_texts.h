#pragma once
// The texts of each point in the screen log's rows: its label, sub-label, ident and frequency.
#include <string>
#include <vector>

#include "common/navlog/leg_engine.h"
#include "common/plan/work_files.h"

namespace logcalc {

struct PointTexts {
  std::string label;
  std::string subLabel;
  std::string identText;
  std::string freqText;
};

PointTexts endpointTexts(const common::Endpoint& endpoint);
PointTexts waypointTexts(const common::Waypoint& waypoint);

// The texts of every point of the log, in its order, from the plan it was computed from.
std::vector<PointTexts> logPointTexts(const common::PlanFiles& plan, const common::NavLog& log);

}  // namespace logcalc
