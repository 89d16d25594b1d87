#pragma once
// The flight figures as the shell passes them on a program's command line.
#include <string>
#include <vector>

#include "common/plan/flight_figures.h"
#include "common/plan/flight_params.h"

namespace common {

// The seven words the computing programs take first, in order (altitude, airspeed,
// fuelAmount, fuelUnit, climbSpeed, climbRate, fuelRate), each without the blanks and
// control characters at its ends.
std::vector<std::string> flightArguments(const FlightFigures& figures);

// Converts the seven words in that order the way the C library's atoi/atol/atof read them
// (common/text/number_text.h): the number a word starts with, anything else reads as 0. The 16-bit
// fields keep the low 16 bits of the number, as an int stored into a short does; the altitude keeps
// 32 bits.
FlightParams parseFlightArgs(char* const args[7]);

// The figures as the computing programs convert them from their command line.
FlightParams flightParams(const FlightFigures& figures);

}  // namespace common
