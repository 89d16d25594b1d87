#pragma once
// The texts of each point in the printed log's rows: its label, sub-label, ident, frequency,
// and a waypoint's latitude and longitude.
#include <string>
#include <vector>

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

// Degrees and decimal minutes, the minutes counted from whole seconds: "118 25.9". Minutes
// that round to 60.0 carry into the degrees: "72 00.0", never "71 60.0".
std::string degreesMinutes(float value);

// The texts of every point of the log, in its order, from the plan it was computed from.
std::vector<PointTexts> logPointTexts(const common::PlanFiles& plan, const common::NavLog& log);

}  // namespace hardlog
