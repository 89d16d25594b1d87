#include "plandesk/plan_form.h"

#include <string>

#include "common/text/text_fields.h"
#include "plandesk/form_layout.h"
#include "plandesk/shell_output.h"

using common::SupplementValues;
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

void writeRoutingCells(std::string_view cells) {
  std::string_view rest = cells;
  for (const int field : {kRouting1, kRouting2}) {
    const FormField& f = formField(field);
    const std::string_view mine = rest.substr(0, static_cast<size_t>(f.width()));
    rest.remove_prefix(mine.size());
    std::string line(mine);
    line.resize(static_cast<size_t>(f.width()), ' ');
    writeAt(f.row, f.firstCol, line, kTypedAttr);
  }
}

SupplementValues supplementOf(const PlanForm& plan) {
  SupplementValues values;
  values.origin = plan.origin;
  values.destination = plan.destination;
  values.planText1 = plan.planText1;
  values.planText2 = plan.planText2;
  values.figures = plan.figures;
  for (std::string* figure : figureTexts(values.figures)) *figure = trimTrailing(*figure);
  values.planText3 = plan.planText3;
  values.planText4 = plan.planText4;
  values.departureTime = plan.departureTime.empty() ? "!" : plan.departureTime;
  values.routing = plan.routing;
  return values;
}

}  // namespace plandesk
