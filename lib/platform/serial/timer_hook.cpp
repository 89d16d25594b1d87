// The tick counter of a call: counted down from the monotonic clock while the hook is
// installed, standing still while it is not, as the PC's counter did without its handler.
#include <algorithm>

#include "platform/base/clock.h"
#include "platform/serial/link_clock.h"
#include "platform/serial/serial_link.h"

namespace platform::serial {

namespace {

// One tick in nanoseconds.
constexpr double kTickNs = 1e9 / platform::kTicksPerSecond;

bool gInstalled = false;
uint32_t gTicks = 0;  // the count at gSince
uint32_t gSince = 0;  // platform::tickCount() when the count was last set

}  // namespace

LinkClock::duration timeoutOf(int seconds) {
  // A day at most keeps the tick arithmetic far from overflow.
  uint32_t ticks = ticksFor(std::clamp(seconds, 0, 86400));
  return std::chrono::nanoseconds(static_cast<long long>(ticks * kTickNs));
}

LinkClock::time_point deadlineAfter(int seconds) { return LinkClock::now() + timeoutOf(seconds); }

void installTimerHook() {
  if (gInstalled) return;
  gSince = platform::tickCount();
  gInstalled = true;
}

void removeTimerHook() {
  if (!gInstalled) return;
  gTicks = ticksLeft();
  gInstalled = false;
}

void setTicks(uint32_t ticks) {
  gTicks = ticks;
  gSince = platform::tickCount();
}

uint32_t ticksLeft() {
  if (!gInstalled) return gTicks;
  uint32_t gone = platform::tickCount() - gSince;
  return gone >= gTicks ? 0 : gTicks - gone;
}

}  // namespace platform::serial
