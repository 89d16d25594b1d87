#pragma once
// The PC's timer services: millisecond delays and the BIOS tick count, 18.2 ticks a
// second, both from the monotonic clock.
#include <cstdint>

namespace platform {

// Waits ms milliseconds; what was drawn before shows first.
void delayMs(int ms);

// Ticks since the program started, about 18.2 a second.
uint32_t tickCount();

}  // namespace platform
