// The departure clock: each arrival from the minutes flown so far, to the nearest one.
#include <gtest/gtest.h>

#include "hardlog/departure_clock.h"

namespace {

TEST(DepartureClock, ArrivalsRoundTheTimeSoFarToTheNearestMinute) {
  // Three legs of 20.6 minutes: the sums 20.6, 41.2 and 61.8 give 21, 41 and 62, neither
  // 21 + 21 + 21 nor the cut 20, 41, 61.
  hardlog::DepartureClock clock(14 * 60);
  const int expected[][2] = {{14, 21}, {14, 41}, {15, 2}};
  for (const auto& e : expected) {
    hardlog::ClockTime t = clock.arriveAfter(20.6);
    EXPECT_EQ(t.hours, e[0]);
    EXPECT_EQ(t.minutes, e[1]);
  }
}

TEST(DepartureClock, ThePrintedTimeWrapsAtMidnight) {
  hardlog::DepartureClock clock(23 * 60 + 50);
  hardlog::ClockTime t = clock.arriveAfter(20.6);
  EXPECT_EQ(t.hours, 0);
  EXPECT_EQ(t.minutes, 11);
  t = clock.arriveAfter(50.8);  // 71.4 minutes flown
  EXPECT_EQ(t.hours, 1);
  EXPECT_EQ(t.minutes, 1);
  t = clock.arriveAfter(24 * 60 + 0.99);  // a day and 72.39 minutes
  EXPECT_EQ(t.hours, 1);
  EXPECT_EQ(t.minutes, 2);
}

TEST(DepartureClock, HugeOrBrokenLegTimesStayDefined) {
  hardlog::DepartureClock clock(23 * 60 + 59);
  for (double minutes : {1e300, -5.0, 0.0 / 0.0, 1e9}) {
    hardlog::ClockTime t = clock.arriveAfter(minutes);
    EXPECT_GE(t.hours, 0);
    EXPECT_LT(t.hours, 24);
    EXPECT_GE(t.minutes, 0);
    EXPECT_LT(t.minutes, 60);
  }
}

}  // namespace
