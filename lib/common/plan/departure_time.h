#pragma once
// The departure time as a pilot writes it: "1430", "14:30", "9:05", or "!" for none.
#include <optional>
#include <string_view>

namespace common {

struct DepartureTime {
  bool given = false;  // false for "!": the log shows no arrival times
  int minutes = 0;     // minutes after midnight, when given
};

// Blanks around the text are ignored. Hours and minutes are written HHMM, HMM, HH:MM or H:MM;
// an hour past 23 or a minute past 59 is no time of day. Null for anything else.
std::optional<DepartureTime> parseDepartureTime(std::string_view text);

}  // namespace common
