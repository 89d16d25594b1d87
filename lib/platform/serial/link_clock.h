#pragma once
// The link's waits, measured in the timer's ticks from the monotonic clock. They do not
// depend on the timer hook being installed, so a wait always ends at its time.
#include <chrono>

namespace platform::serial {

using LinkClock = std::chrono::steady_clock;

// A wait of ticksFor(seconds) ticks.
LinkClock::duration timeoutOf(int seconds);
// The end of such a wait from now.
LinkClock::time_point deadlineAfter(int seconds);

}  // namespace platform::serial
