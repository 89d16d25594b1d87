#include "plandesk/plan_values.h"

#include "common/flight_args.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_state.h"

using common::FlightParams;
using common::parseFlightArgs;

namespace {
constexpr int kAltitudeCells = 5;
constexpr int32_t kLowestAltitude = 1500;
constexpr int kLowestAirspeed = 60;
constexpr int kLowestClimbSpeed = 50;
constexpr int kLowestClimbRate = 100;
}  // namespace

PlanValues readPlanValues() {
  PlanValues v;
  v.altitude = readFieldCells(kAltitude, kAltitudeCells);
  v.airspeed = readField(kAirspeed);
  v.fuelAmount = readField(kFuelAmount);
  v.fuelUnit = readField(kFuelUnit);
  v.climbSpeed = readField(kClimbSpeed);
  v.climbRate = readField(kClimbRate);
  v.fuelRate = readField(kFuelRate);
  return v;
}

PlanValues trimmed(PlanValues v) {
  for (std::string* s : {&v.altitude, &v.airspeed, &v.fuelAmount, &v.fuelUnit, &v.climbSpeed, &v.climbRate, &v.fuelRate})
    *s = trimControlTail(*s);
  return v;
}

FlightParams flightParams(const PlanValues& values) {
  PlanValues v = values;
  char* args[7] = {v.altitude.data(),   v.airspeed.data(),  v.fuelAmount.data(), v.fuelUnit.data(),
                   v.climbSpeed.data(), v.climbRate.data(), v.fuelRate.data()};
  return parseFlightArgs(args);
}

std::string unreasonableValue(const PlanValues& values) {
  const FlightParams p = flightParams(values);
  if (p.altitude < kLowestAltitude) return "Altitude = " + values.altitude;
  if (p.airspeed < kLowestAirspeed) return "Airspeed = " + values.airspeed;
  if (p.climbSpeed < kLowestClimbSpeed) return "Climbspeed = " + values.climbSpeed;
  if (p.climbRate < kLowestClimbRate) return "Climbrate = " + values.climbRate;
  return "";
}

bool checkPlanValues(const PlanValues& values) {
  const std::string message = unreasonableValue(values);
  if (message.empty()) return true;
  drawNoticeBox("Unreasonable value", message, "Hit any key to continue");
  waitAnyKey();
  restoreScreen();
  homeField();
  return false;
}
