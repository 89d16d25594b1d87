#pragma once
// The texts of each point in the printed log's rows: its label, sub-label, ident, frequency,
// and a waypoint's latitude and longitude.
#include <string>
#include <vector>

#include "aerodata/dms.h"
#include "common/navlog/leg_engine.h"
#include "common/plan/work_files.h"

namespace hardlog {

struct PointTexts {
  std::string label;
  std::string subLabel;
  std::string identText;
  std::string freqText;
  std::string latText;  // blank for the origin and the destination
  std::string lonText;
};

// The destination's texts fill the wider TO column.
PointTexts originTexts(const common::Endpoint& origin);
PointTexts destinationTexts(const common::Endpoint& destination);
PointTexts waypointTexts(const common::Waypoint& waypoint);

// A waypoint's latitude and longitude show in degrees and decimal minutes.
using aerodata::degreesMinutes;

// The texts of every point of the log, in its order, from the plan it was computed from.
std::vector<PointTexts> logPointTexts(const common::PlanFiles& plan, const common::NavLog& log);

}  // namespace hardlog
