#pragma once
// The departure clock of the printed log: the estimated arrival at the end of each leg.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hardlog {

// The eighth argument: "!" (only its first character is looked at) when the pilot gave no
// departure time, else the time as one decimal number HHMM.
std::optional<uint16_t> departureTime(std::string_view argument);

struct ClockTime {
  int hours;    // 0-23, as printed
  int minutes;
};

// D holds hours * 100 + minutes. Each leg adds its whole minutes, truncated before they are
// added; the hours count on past 24 in D while the printed time wraps.
class DepartureClock {
 public:
  explicit DepartureClock(uint16_t departure) : d_(departure) {}
  ClockTime arriveAfter(double legMinutes);

 private:
  uint16_t d_;
};

}  // namespace hardlog
