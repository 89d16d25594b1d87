#include "plandesk/plan_values.h"

#include "common/plan/flight_args.h"
#include "plandesk/field_editing.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_state.h"

using common::FlightFigures;
using common::FlightParams;
using common::flightParams;

namespace plandesk {

namespace {
constexpr int32_t kLowestAltitude = 1500;
constexpr int kLowestAirspeed = 60;
constexpr int kLowestClimbSpeed = 50;
constexpr int kLowestClimbRate = 100;
}  // namespace

std::string unreasonableValue(const FlightFigures& values) {
  const FlightParams p = flightParams(values);
  if (p.altitude < kLowestAltitude) return "Altitude = " + values.altitude;
  if (p.airspeed < kLowestAirspeed) return "Airspeed = " + values.airspeed;
  if (p.climbSpeed < kLowestClimbSpeed) return "Climbspeed = " + values.climbSpeed;
  if (p.climbRate < kLowestClimbRate) return "Climbrate = " + values.climbRate;
  return "";
}

bool checkPlanValues(const FlightFigures& values) {
  const std::string message = unreasonableValue(values);
  if (message.empty()) return true;
  drawNoticeBox("Unreasonable value", message, "Hit any key to continue");
  waitAnyKey();
  restoreScreen();
  homeField();
  return false;
}

}  // namespace plandesk
