#pragma once
// The check of the form's flight figures and departure time before they go to the computing
// programs.
#include <string>

#include "common/plan/flight_figures.h"

namespace plandesk {

// The message for the first unreasonable value ("Altitude = %s", "Airspeed = %s",
// "Climbspeed = %s", "Climbrate = %s"), or "" when the values pass.
std::string unreasonableValue(const common::FlightFigures& values);
// The altitude's message alone, or "".
std::string unreasonableAltitude(const common::FlightFigures& values);
// "Dep Time = %s" for what is neither a time of day nor "!", or "".
std::string unreasonableDepartureTime(const std::string& departureTime);

// checkPlanValues: false after the unreasonable-value notice (showNotice: the box until a key,
// the screen back, homeField).
bool checkPlanValues(const common::FlightFigures& values);
// The same for a message already made: true when it is "".
bool refuseUnreasonable(const std::string& message);

}  // namespace plandesk
