#include "plandesk/altitude_advice.h"

#include "common/plan/flight_args.h"
#include "common/text/strfmt.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "plandesk/plan_values.h"

using common::strfmt;

namespace plandesk {

namespace {

constexpr int kFieldClearance = 1000;    // feet above a field's elevation, at least
constexpr int kHemisphericAbove = 3000;  // feet above the ground, more than: the rule applies
constexpr int kLastEastbound = 179;      // magnetic courses 0-179 fly odd thousands + 500

}  // namespace

std::string altitudeAdvice(int32_t altitude, const DirectFlight& flight) {
  const bool destinationHigher = flight.destinationElevation > flight.originElevation;
  const int ground = destinationHigher ? flight.destinationElevation : flight.originElevation;
  const std::string& groundIdent = destinationHigher ? flight.destinationIdent : flight.originIdent;
  const std::string said = strfmt("Altitude %d ft: ", altitude);
  if (altitude < ground + kFieldClearance)
    return said + "below field elevation + 1000 ft at " + groundIdent;
  if (altitude <= ground + kHemisphericAbove) return "";
  const int course = flight.magCourse % 360;
  const bool eastbound = course <= kLastEastbound;
  // Odd thousands + 500 (1500, 3500, ...) leave 1500 over a multiple of 2000; even, 500.
  const int32_t wanted = eastbound ? 1500 : 500;
  if (altitude % 2000 == wanted) return "";
  return said + strfmt("VFR %s (%d\xF8M) flies %s thousands + 500",
                       eastbound ? "eastbound" : "westbound", flight.magCourse,
                       eastbound ? "odd" : "even");
}

void adviseAltitude(const DirectFlight& flight) {
  const common::FlightFigures figures = readPlanForm().figures;
  // An altitude out of all reason has its own refusal at F2, F4 and F5.
  if (!unreasonableAltitude(figures).empty()) return;
  const std::string advice = altitudeAdvice(common::flightParams(figures).altitude, flight);
  if (!advice.empty()) leaveRow25Message(advice);
}

}  // namespace plandesk
