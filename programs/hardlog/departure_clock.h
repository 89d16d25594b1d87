#pragma once
// The departure clock of the printed log: the estimated arrival at the end of each leg.

namespace hardlog {

struct ClockTime {
  int hours;  // 0-23, as printed
  int minutes;
};

// Each arrival is the departure plus the time flown so far to the nearest minute, so that
// the last one is the departure plus the log's flight time. The printed time wraps at midnight.
class DepartureClock {
 public:
  explicit DepartureClock(int departureMinutes) : departure_(departureMinutes) {}
  ClockTime arriveAfter(double legMinutes);

 private:
  int departure_;     // minutes after midnight
  double flown_ = 0;  // minutes
};

}  // namespace hardlog
