#pragma once
// The flight figures of the form, as the commands read them from the cells.
#include <string>

#include "common/plan/flight_figures.h"

// The cells as they stand, untrimmed.
common::FlightFigures readPlanValues();
// Each value with its trailing characters of code 32 or less removed.
common::FlightFigures trimmed(common::FlightFigures values);

// The message for the first unreasonable value ("Altitude = %s", "Airspeed = %s",
// "Climbspeed = %s", "Climbrate = %s"), or "" when the values pass.
std::string unreasonableValue(const common::FlightFigures& values);

// checkPlanValues: false after showing the unreasonable-value box, waiting for a key,
// restoring the screen and homeField.
bool checkPlanValues(const common::FlightFigures& values);
