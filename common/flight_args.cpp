#include "common/flight_args.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace common {

namespace {

long leadingInteger(const char* text, long low, long high) {
  errno = 0;
  long value = std::strtol(text, nullptr, 10);
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

int32_t intArg(const char* text) { return static_cast<int32_t>(leadingInteger(text, INT32_MIN, INT32_MAX)); }

int16_t shortArg(const char* text) { return static_cast<int16_t>(intArg(text)); }

}  // namespace

FlightParams parseFlightArgs(char* const args[7]) {
  FlightParams params;
  params.altitude = intArg(args[0]);
  params.airspeed = shortArg(args[1]);
  params.fuelAmount = intArg(args[2]);
  params.fuelUnit = args[3];
  params.climbSpeed = shortArg(args[4]);
  params.climbRate = shortArg(args[5]);
  double rate = std::strtod(args[6], nullptr);
  params.fuelRate = rate > 1e30 ? 1e30f : rate < -1e30 ? -1e30f : static_cast<float>(rate);
  return params;
}

}  // namespace common
