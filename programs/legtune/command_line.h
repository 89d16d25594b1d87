#pragma once
// legtune's command line: the shell passes the cruise altitude and, when the plan has one,
// the departure time.
#include <cstdint>
#include <optional>

namespace legtune {

// The cruise altitude in feet: the number the first argument starts with, as atol reads it
// (saturated to 32 bits); 0 when it starts with none, and with no or more than two arguments.
int32_t cruiseAltitudeOf(int argc, const char* const argv[]);

// The departure time (minutes after midnight, UTC) from the second argument, written as the
// plan form takes it ("1430", "14:30"); none without one, for "!" or for no time of day.
std::optional<int> departureOf(int argc, const char* const argv[]);

}  // namespace legtune
