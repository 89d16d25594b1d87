#pragma once
// The plan form's values, read from its cells in one place for every command that needs them;
// the one writer of its routing cells; the values the supplement printer takes from it.
#include <string>
#include <string_view>

#include "common/plan/flight_figures.h"
#include "common/plan/supplement_file.h"

namespace plandesk {

struct PlanForm {
  std::string origin;            // an ident: the field's 4 cells up to the first blank
  std::string destination;       // likewise
  std::string destinationCells;  // the destination's 4 cells as they stand
  // routing1's cells directly followed by routing2's (common/plan/form_routing.h), trailing
  // blanks removed (inner blanks kept).
  std::string routing;
  // The cells as they stand, blanks included, but for the altitude's blanks, which are dropped.
  common::FlightFigures figures;
  // These four and the departure time without their trailing blanks.
  std::string planText1, planText2, planText3, planText4;
  std::string departureTime;
};

PlanForm readPlanForm();

// The cells as readPlanForm joins them: routing1's from the first character, routing2's from
// the next, blank-padded and typed; what is past routing2's last cell is left out. The cells
// are written as they are: a word given across the end of routing1 runs on into routing2.
void writeRoutingCells(std::string_view cells);

// The form's values for the supplement file and hardlog: the figures without their trailing
// blanks, and "!" for an empty departure time (no arrival times).
common::SupplementValues supplementOf(const PlanForm& plan);

}  // namespace plandesk
