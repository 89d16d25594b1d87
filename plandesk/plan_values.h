#pragma once
// The check of the form's flight figures before they go to the computing programs.
#include <string>

#include "common/plan/flight_figures.h"

namespace plandesk {

// The message for the first unreasonable value ("Altitude = %s", "Airspeed = %s",
// "Climbspeed = %s", "Climbrate = %s"), or "" when the values pass.
std::string unreasonableValue(const common::FlightFigures& values);

// checkPlanValues: false after showing the unreasonable-value box, waiting for a key,
// restoring the screen and homeField.
bool checkPlanValues(const common::FlightFigures& values);

}  // namespace plandesk
