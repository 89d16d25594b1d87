#pragma once
// The texts of a log's point that the screen log and the printed log show alike: its ident
// and frequency columns, and an intersection's label.
#include <string>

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

}  // namespace common
