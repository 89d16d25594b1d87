#pragma once
// The international flight plan after the domestic form: its page on the printer, and its
// message in "fpl.txt" beside the plan, ready to paste into a filing service. A plan that
// lacks an item writes no message (the supplement removes the last plan's at its start).
#include <string>

#include "addendum/aircraft_profile.h"
#include "common/plan/supplement_file.h"

namespace addendum {

inline constexpr const char* kFiledPlanFile = "fpl.txt";

// Prints the page; "" when all went, else why the message could not be written (the page
// says it too).
std::string printFiledPlan(const common::SupplementValues& form, const AircraftProfile& profile);

}  // namespace addendum
