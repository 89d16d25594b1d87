#include "hardlog/departure_clock.h"

#include <climits>
#include <cstdint>

namespace hardlog {

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;

// The nearest whole minute, saturated so that no time can overflow the conversion.
int64_t wholeMinutes(double minutes) {
  if (!(minutes == minutes)) return 0;
  if (minutes >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (minutes <= 0) return 0;
  return static_cast<int64_t>(minutes + 0.5);
}

}  // namespace

ClockTime DepartureClock::arriveAfter(double legMinutes) {
  flown_ += legMinutes;
  const int64_t t = (departure_ + wholeMinutes(flown_)) % kMinutesPerDay;
  return {static_cast<int>(t / 60), static_cast<int>(t % 60)};
}

}  // namespace hardlog
