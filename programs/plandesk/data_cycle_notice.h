#pragma once
// The data cycle as the planner shows it: a line of the help window, and the start-up warning
// at row 25 when the data is older than two 28-day cycles.
#include <chrono>
#include <optional>
#include <string>

#include "common/text/data_cycle.h"

namespace plandesk {

inline constexpr int kCycleWarningDays = 56;

// " DATA  2026-10-29 FAA NASR", or " DATA  cycle unknown" without a cycle file.
std::string cycleHelpLine(const std::optional<common::DataCycle>& cycle);

// The warning for a cycle more than kCycleWarningDays days old on today; "" for a current
// one or none.
std::string cycleWarning(const std::optional<common::DataCycle>& cycle,
                         std::chrono::sys_days today);

// Writes the warning for the data's cycle on today's local date at row 25, where it stays
// until row 25 is next written; nothing for current data.
void warnOfAnOldCycle();

}  // namespace plandesk
