#pragma once
// The flight figures of the form, as the commands read them from the cells.
#include <string>

#include "common/leg_engine.h"

struct PlanValues {
  std::string altitude;    // 5 cells: the 3 of the field and the form's 2 after them
  std::string airspeed;    // 3
  std::string fuelAmount;  // 8
  std::string fuelUnit;    // 1
  std::string climbSpeed;  // 3
  std::string climbRate;   // 4
  std::string fuelRate;    // 6
};

// The cells as they stand, untrimmed.
PlanValues readPlanValues();
// Each value with its trailing characters of code 32 or less removed.
PlanValues trimmed(PlanValues values);

// The figures as the computing programs convert them from their command line.
common::FlightParams flightParams(const PlanValues& values);

// The message for the first unreasonable value ("Altitude = %s", "Airspeed = %s",
// "Climbspeed = %s", "Climbrate = %s"), or "" when the values pass.
std::string unreasonableValue(const PlanValues& values);

// checkPlanValues: false after showing the unreasonable-value box, waiting for a key,
// restoring the screen and homeField.
bool checkPlanValues(const PlanValues& values);
