#pragma once
// The plan form's values, read from its cells in one place for every command that needs them.
#include <string>

#include "common/plan/flight_figures.h"

namespace plandesk {

struct PlanForm {
  std::string origin;            // an ident: the field's 4 cells up to the first blank
  std::string destination;       // likewise
  std::string destinationCells;  // the destination's 4 cells as they stand
  // routing1's 70 cells directly followed by routing2's 77, trailing blanks removed (inner
  // blanks kept).
  std::string routing;
  // The cells as they stand, blanks included, but for the altitude's blanks, which are dropped.
  common::FlightFigures figures;
  // These four and the departure time without their trailing blanks.
  std::string planText1, planText2, planText3, planText4;
  std::string departureTime;
};

PlanForm readPlanForm();

}  // namespace plandesk
