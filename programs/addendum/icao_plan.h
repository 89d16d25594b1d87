#pragma once
// The international flight plan's items from the plan as it stands: the plan form's values
// (from "plansupp.$$$"), the log's total time, and the aircraft profile for what the form
// does not hold. A form value that no filed plan can carry leaves its item empty and is named
// among the plan's gaps; a plan with gaps has no message.
#include <ctime>
#include <string>
#include <vector>

#include "addendum/aircraft_profile.h"
#include "addendum/fpl_message.h"
#include "common/plan/supplement_file.h"

namespace addendum {

// The navigation log's total time as the log shows it, or why there is none.
struct LogTotal {
  bool known = false;
  double minutes = 0;
  std::string why;
};

struct IcaoPlan {
  FlightPlanItems items;
  std::string endurance;          // item 19's E/ text, HHMM; "" when unknown
  std::vector<std::string> gaps;  // "Dep Time is empty", in the order of the items
  bool complete() const { return gaps.empty(); }
};

// now is the time of printing (UTC): the date of flight is its date, or the next day's when
// the departure time has passed on it.
IcaoPlan icaoPlan(const common::SupplementValues& form, const AircraftProfile& profile,
                  const LogTotal& log, std::time_t now);

// An airport ident that is an ICAO location indicator: four letters.
bool isIcaoLocation(const std::string& ident);

}  // namespace addendum
