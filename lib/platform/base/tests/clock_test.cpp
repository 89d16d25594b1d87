#include "platform/base/clock.h"

#include <gtest/gtest.h>

TEST(Clock, TicksRunAtTheTimerRate) {
  // 120 ms is 2.18 ticks: whatever the phase, at least two tick boundaries pass.
  uint32_t before = platform::tickCount();
  platform::delayMs(120);
  EXPECT_GE(platform::tickCount() - before, 2u);
}
