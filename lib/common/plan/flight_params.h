#pragma once
// The flight's figures as numbers: what the computing programs take from their arguments.
#include <cstdint>
#include <string>

namespace common {

struct FlightParams {
  int32_t altitude = 0;    // cruise, feet (32 bits: the form allows up to 99900)
  int16_t airspeed = 0;    // true airspeed in cruise, knots
  int32_t fuelAmount = 0;  // on board at departure
  std::string fuelUnit;    // only the first character counts
  int16_t climbSpeed = 0;  // true airspeed in the climb, knots
  int16_t climbRate = 0;   // feet per minute
  float fuelRate = 0;      // per hour, unit of fuelAmount
};

}  // namespace common
