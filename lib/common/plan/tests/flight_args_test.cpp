/*
 * Checks how the seven flight figures become typed numbers, from an argument vector and from form
 * cells that are cut to words first.
 */
#include "common/plan/flight_args.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace common {
namespace {

TEST(FlightArgs, ConvertAsTheShellPassesThem) {
  auto parse = [](std::vector<std::string> words) {
    // The pointers lead into the strings of words, which outlive the call. No null pointer closes
    // the array, so the parser has exactly seven to read.
    std::vector<char*> args;
    for (auto& w : words) args.push_back(w.data());
    return parseFlightArgs(args.data());
  };
  FlightParams p = parse({"45000", "120", "1500", "Pounds", "080", "0500", "9.5"});
  EXPECT_EQ(p.altitude, 45000);
  EXPECT_EQ(p.airspeed, 120);
  EXPECT_EQ(p.fuelAmount, 1500);
  EXPECT_EQ(p.fuelUnit, "Pounds");
  EXPECT_EQ(p.climbSpeed, 80);
  EXPECT_EQ(p.climbRate, 500);
  EXPECT_FLOAT_EQ(p.fuelRate, 9.5f);

  FlightParams odd = parse({"12x", "65656", "abc", "", "-5", "99999999999999", "1e999"});
  EXPECT_EQ(odd.altitude, 12);   // leading digits count
  // 65656 - 65536 = 120.
  EXPECT_EQ(odd.airspeed, 120);  // the low 16 bits, as a short keeps them
  EXPECT_EQ(odd.fuelAmount, 0);
  EXPECT_EQ(odd.climbSpeed, -5);
  // The saturated value 2147483647 is 0x7FFFFFFF, and its low half 0xFFFF is -1 as a short.
  EXPECT_EQ(odd.climbRate, -1);  // saturated at 32 bits, then its low 16 bits
  EXPECT_TRUE(std::isfinite(odd.fuelRate));
}

TEST(FlightArgs, WordsOfTheFormCells) {
  // Leading blanks are skipped and a word ends at a blank or control character. A blank cell still
  // yields an empty word, so the figures after it keep their places.
  FlightFigures cells{" 8500", "120", "60      ", " ", "080", "500\t", "9.5\x01  "};
  std::vector<std::string> words = flightArguments(cells);
  EXPECT_EQ(words, (std::vector<std::string>{"8500", "120", "60", "", "080", "500", "9.5"}));
  FlightParams p = flightParams(cells);
  EXPECT_EQ(p.altitude, 8500);
  EXPECT_EQ(p.fuelAmount, 60);
  EXPECT_EQ(p.fuelUnit, "");
  EXPECT_EQ(p.climbSpeed, 80);
  EXPECT_FLOAT_EQ(p.fuelRate, 9.5f);
}

}  // namespace
}  // namespace common
