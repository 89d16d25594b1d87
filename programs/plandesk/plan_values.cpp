#include "plandesk/plan_values.h"

#include "common/plan/departure_time.h"
#include "common/plan/flight_args.h"
#include "plandesk/notice_box.h"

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

std::string unreasonableAltitude(const FlightFigures& values) {
  return flightParams(values).altitude < kLowestAltitude ? "Altitude = " + values.altitude : "";
}

std::string unreasonableValue(const FlightFigures& values) {
  const FlightParams p = flightParams(values);
  if (p.altitude < kLowestAltitude) return unreasonableAltitude(values);
  if (p.airspeed < kLowestAirspeed) return "Airspeed = " + values.airspeed;
  if (p.climbSpeed < kLowestClimbSpeed) return "Climbspeed = " + values.climbSpeed;
  if (p.climbRate < kLowestClimbRate) return "Climbrate = " + values.climbRate;
  return "";
}

std::string unreasonableDepartureTime(const std::string& departureTime) {
  return common::parseDepartureTime(departureTime) ? "" : "Dep Time = " + departureTime;
}

bool checkPlanValues(const FlightFigures& values) {
  return refuseUnreasonable(unreasonableValue(values));
}

bool refuseUnreasonable(const std::string& message) {
  if (message.empty()) return true;
  showNotice("Unreasonable value", message, "Hit any key to continue");
  return false;
}

}  // namespace plandesk
