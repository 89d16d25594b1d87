#include "hardlog/departure_clock.h"

#include <climits>

#include "common/text/number_text.h"

namespace hardlog {

namespace {

// Integer part of the minutes, saturated so that no time can overflow the conversion.
int64_t wholeMinutes(double minutes) {
  if (!(minutes == minutes)) return 0;
  if (minutes >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (minutes <= 0) return 0;
  return static_cast<int64_t>(minutes);
}

}  // namespace

std::optional<uint16_t> departureTime(std::string_view argument) {
  if (!argument.empty() && argument[0] == '!') return std::nullopt;
  return static_cast<uint16_t>(common::leadingInteger(argument));
}

ClockTime DepartureClock::arriveAfter(double legMinutes) {
  int64_t hours = d_ / 100;
  int64_t t = wholeMinutes(legMinutes + d_ % 100);
  hours += t / 60;
  int64_t minutes = t % 60;
  d_ = static_cast<uint16_t>(hours * 100 + minutes);  // a 16-bit clock, as D is kept
  return {static_cast<int>(hours % 24), static_cast<int>(minutes)};
}

}  // namespace hardlog
