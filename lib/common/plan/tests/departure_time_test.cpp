// The departure time as a pilot writes it, and what is no time of day.
#include <gtest/gtest.h>

#include "common/plan/departure_time.h"

namespace {

using common::parseDepartureTime;

// The colon and the hour's leading zero may both be left out: "905", "0905" and "9:05" each give 9
// * 60 + 5 = 545 minutes. Blanks around the digits don't count.
TEST(DepartureTime, TimesOfDayInEveryWrittenForm) {
  const struct {
    const char* text;
    int minutes;
  } cases[] = {{"1430", 14 * 60 + 30}, {"14:30", 14 * 60 + 30}, {"9:05", 9 * 60 + 5},
               {"905", 9 * 60 + 5},    {"0905", 9 * 60 + 5},    {" 0000 ", 0},
               {"2359", 23 * 60 + 59}, {"23:59", 23 * 60 + 59}, {"00:00", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto time = parseDepartureTime(c.text);
    ASSERT_TRUE(time.has_value());
    EXPECT_TRUE(time->given);
    EXPECT_EQ(time->minutes, c.minutes);
  }
}

TEST(DepartureTime, BangMeansNone) {
  // Parsing succeeds but gives no time: the optional holds a value whose given is false, even with
  // digits after the mark.
  for (const char* text : {"!", "!1430", " !"}) {
    SCOPED_TRACE(text);
    const auto time = parseDepartureTime(text);
    ASSERT_TRUE(time.has_value());
    EXPECT_FALSE(time->given);
  }
}

TEST(DepartureTime, WhatIsNoTimeOfDayIsRefused) {
  // "2400" and "1460" lie just past the bounds, and "143O" ends in a letter. Empty and blank texts
  // are refused too, so no time must be written as the mark.
  for (const char* text :
       {"25:00", "2400",  "24:00",  "1460",  "14:60", "abc",  "",      "  ",  "14",  "5",
        "14:3",  "1:2:3", "14:30x", "-1430", "+930",  "143O", "12345", ":30", "14:", "1 30"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseDepartureTime(text).has_value());
  }
}

}  // namespace
