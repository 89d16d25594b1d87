#pragma once
// The flight figures as the shell passes them on a program's command line.
#include "common/leg_engine.h"

namespace common {

// Converts the seven figures in order (altitude, airspeed, fuelAmount, fuelUnit, climbSpeed,
// climbRate, fuelRate) the way the C library's atoi/atol/atof read them: leading digits
// count, anything else reads as 0. The 16-bit fields keep the low 16 bits of the number,
// as an int stored into a short does; the altitude keeps 32 bits.
FlightParams parseFlightArgs(char* const args[7]);

}  // namespace common
