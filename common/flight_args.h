#pragma once
// The flight figures as the shell passes them on a program's command line.
#include "common/leg_engine.h"

// Converts the seven figures in order (altitude, airspeed, fuelAmount, fuelUnit, climbSpeed,
// climbRate, fuelRate) the way the C library's atoi/atol/atof read them: leading digits
// count, anything else reads as 0. Numbers too large for a field saturate instead of
// overflowing.
FlightParams parseFlightArgs(char* const args[7]);
