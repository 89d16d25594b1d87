/*
 * Checks the tick counter against real sleeps, with the hook out, in, and out again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/serial/serial_link.h"

namespace serial = platform::serial;

TEST(TimerHook, CountsDownOnlyWhileInstalled) {
  EXPECT_EQ(serial::ticksFor(10), 183u);
  // 182 / 10 truncates to 18, and the added tick makes 19.
  EXPECT_EQ(serial::ticksFor(1), 19u);
  EXPECT_EQ(serial::ticksFor(0), 1u);
  serial::setTicks(50);
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_EQ(serial::ticksLeft(), 50u);  // no hook: the count stands
  serial::installTimerHook();
  serial::setTicks(50);
  std::this_thread::sleep_for(std::chrono::milliseconds(330));  // about 6 ticks
  uint32_t left = serial::ticksLeft();
  // About 44 should be left; the lower bound of 35 allows for a sleep that overruns.
  EXPECT_LE(left, 45u);
  EXPECT_GE(left, 35u);
  serial::removeTimerHook();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_EQ(serial::ticksLeft(), left);
  serial::installTimerHook();
  serial::setTicks(2);
  // About 4.5 ticks pass against a count of 2.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_EQ(serial::ticksLeft(), 0u);  // down to 0 and no further
  serial::removeTimerHook();
}
