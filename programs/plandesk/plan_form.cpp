#include "plandesk/plan_form.h"

#include <string>

#include "common/text/text_fields.h"
#include "plandesk/form_layout.h"

using common::trimTrailing;

namespace plandesk {

namespace {

// The altitude in feet: the field's 3 cells of hundreds and the form's fixed "00" after them.
constexpr int kAltitudeCells = 5;

std::string identOf(const std::string& cells) {
  const size_t end = cells.find_first_of(std::string(" \0", 2));
  return end == std::string::npos ? cells : cells.substr(0, end);
}

// "85" typed into the hundreds is 8500, not the 85 its cells "85 00" start with.
std::string withoutBlanks(std::string cells) {
  std::erase(cells, ' ');
  return cells;
}

}  // namespace

PlanForm readPlanForm() {
  PlanForm form;
  form.origin = identOf(readField(kOrigin));
  form.destinationCells = readField(kDestination);
  form.destination = identOf(form.destinationCells);
  form.routing = trimTrailing(readField(kRouting1) + readField(kRouting2));

  common::FlightFigures& f = form.figures;
  f.altitude = withoutBlanks(readFieldCells(kAltitude, kAltitudeCells));
  f.airspeed = readField(kAirspeed);
  f.fuelAmount = readField(kFuelAmount);
  f.fuelUnit = readField(kFuelUnit);
  f.climbSpeed = readField(kClimbSpeed);
  f.climbRate = readField(kClimbRate);
  f.fuelRate = readField(kFuelRate);

  form.planText1 = trimTrailing(readField(kPlanText1));
  form.planText2 = trimTrailing(readField(kPlanText2));
  form.planText3 = trimTrailing(readField(kPlanText3));
  form.planText4 = trimTrailing(readField(kPlanText4));
  form.departureTime = trimTrailing(readField(kDepartureTime));
  return form;
}

}  // namespace plandesk
