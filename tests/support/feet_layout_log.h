#pragma once
// Briefing logs in the "FEET" layout (common/winds/winds_aloft_log.h) for tests and benchmarks:
// one forecast set, every level given for each station, in tables of 20 stations.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct FeetGroup {
  int tens = 0;   // direction in tens of degrees, as the group writes it (0 to 99)
  int knots = 0;  // 0 to 99
};

// The group of station s (an index into idents) at level l (an index into kLevels).
using FeetGroupOf = std::function<FeetGroup(std::size_t s, std::size_t l)>;

std::string feetLayoutLog(const std::vector<std::string>& idents, const FeetGroupOf& groupOf);
