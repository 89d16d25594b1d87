#pragma once
// The PC's timer services: millisecond delays and the BIOS tick count, 18.2 ticks a
// second, both from the monotonic clock.
#include <cstdint>

namespace platform {

// Waits ms milliseconds; what was drawn before shows first.
void delayMs(int ms);

// The PC timer's 1193182 Hz divided by 65536: about 18.2 ticks a second.
inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

// Ticks since the program started.
uint32_t tickCount();

}  // namespace platform
