// The plan value check of F4 and F5, on the cells as the commands read them.
#include "plandesk/plan_values.h"

#include "common/plan/flight_args.h"

#include <gtest/gtest.h>

using common::FlightFigures;
using common::FlightParams;
using common::flightParams;

namespace {

FlightFigures plan(std::string altitude, std::string airspeed, std::string climbSpeed, std::string climbRate) {
  FlightFigures v;
  v.altitude = std::move(altitude);
  v.airspeed = std::move(airspeed);
  v.fuelAmount = "60      ";
  v.fuelUnit = "G";
  v.climbSpeed = std::move(climbSpeed);
  v.climbRate = std::move(climbRate);
  v.fuelRate = "9.5   ";
  return v;
}

struct CheckCase {
  FlightFigures values;
  std::string message;
};

class CheckPlanValues : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckPlanValues, NamesTheFirstUnreasonableValue) {
  EXPECT_EQ(unreasonableValue(GetParam().values), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CheckPlanValues,
    ::testing::Values(
        CheckCase{plan("04500", "120", "080", "0500"), ""},
        CheckCase{plan("01500", "060", "050", "0100"), ""},  // the limits themselves pass
        CheckCase{plan("01400", "120", "080", "0500"), "Altitude = 01400"},
        CheckCase{plan("  500", "120", "080", "0500"), "Altitude =   500"},
        CheckCase{plan(";x000", "120", "080", "0500"), "Altitude = ;x000"},
        CheckCase{plan("   00", "   ", "   ", "    "), "Altitude =    00"},
        CheckCase{plan("08500", "59 ", "080", "0500"), "Airspeed = 59 "},
        CheckCase{plan("08500", "120", "049", "0500"), "Climbspeed = 049"},
        CheckCase{plan("08500", "120", "080", "99  "), "Climbrate = 99  "},
        // no upper limits
        CheckCase{plan("99900", "999", "999", "9999"), ""}));

TEST(FlightParams, ConvertAsTheComputingProgramsDo) {
  FlightParams p = flightParams(plan("08500", "120", "080", "0500"));
  EXPECT_EQ(p.altitude, 8500);
  EXPECT_EQ(p.airspeed, 120);
  EXPECT_EQ(p.fuelAmount, 60);
  EXPECT_EQ(p.fuelUnit, "G");
  EXPECT_EQ(p.climbSpeed, 80);
  EXPECT_EQ(p.climbRate, 500);
  EXPECT_FLOAT_EQ(p.fuelRate, 9.5f);
}

}  // namespace
