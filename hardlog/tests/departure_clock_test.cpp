// The departure argument and the 16-bit clock it starts.
#include <gtest/gtest.h>

#include "hardlog/departure_clock.h"

namespace {

TEST(DepartureClock, ArgumentIsNoneOnlyForALeadingBang) {
  EXPECT_FALSE(hardlog::departureTime("!").has_value());
  EXPECT_FALSE(hardlog::departureTime("!1430").has_value());
  EXPECT_EQ(hardlog::departureTime("1430"), 1430);
  EXPECT_EQ(hardlog::departureTime(" 0905"), 905);
  EXPECT_EQ(hardlog::departureTime("x"), 0);
  EXPECT_EQ(hardlog::departureTime(""), 0);
  EXPECT_EQ(hardlog::departureTime("70000"), 70000 - 65536);  // kept in 16 bits
}

TEST(DepartureClock, HoursRunOnWhileThePrintedTimeWraps) {
  hardlog::DepartureClock clock(2350);
  hardlog::ClockTime t = clock.arriveAfter(20.6);
  EXPECT_EQ(t.hours, 0);
  EXPECT_EQ(t.minutes, 10);
  t = clock.arriveAfter(50.9);  // from 24:10
  EXPECT_EQ(t.hours, 1);
  EXPECT_EQ(t.minutes, 0);
  t = clock.arriveAfter(24 * 60 + 0.99);
  EXPECT_EQ(t.hours, 1);
  EXPECT_EQ(t.minutes, 0);
}

TEST(DepartureClock, HugeOrBrokenLegTimesStayDefined) {
  hardlog::DepartureClock clock(65535);
  for (double minutes : {1e300, -5.0, 0.0 / 0.0, 1e9}) {
    hardlog::ClockTime t = clock.arriveAfter(minutes);
    EXPECT_GE(t.hours, 0);
    EXPECT_LT(t.hours, 24);
    EXPECT_GE(t.minutes, 0);
    EXPECT_LT(t.minutes, 60);
  }
}

}  // namespace
