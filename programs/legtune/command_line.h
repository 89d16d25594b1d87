#pragma once
// legtune's command line: the shell passes the cruise altitude as the only argument.
#include <cstdint>

namespace legtune {

// The cruise altitude in feet: the number the only argument starts with, as atol reads it
// (saturated to 32 bits); 0 when it starts with none, and with no or several arguments.
int32_t cruiseAltitudeOf(int argc, const char* const argv[]);

}  // namespace legtune
