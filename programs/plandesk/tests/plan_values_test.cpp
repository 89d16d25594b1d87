// The plan value check of F4 and F5, on the cells as the commands read them.
#include "plandesk/plan_values.h"

#include "common/plan/flight_args.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

using common::FlightFigures;
using common::FlightParams;
using common::flightParams;
using plandesk::unreasonableValue;

namespace {

FlightFigures plan(std::string altitude, std::string airspeed, std::string climbSpeed,
                   std::string climbRate) {
  FlightFigures v;
  v.altitude = std::move(altitude);
  v.airspeed = std::move(airspeed);
  v.fuelAmount = "60      ";
  v.fuelUnit = 'G';
  v.climbSpeed = std::move(climbSpeed);
  v.climbRate = std::move(climbRate);
  v.fuelRate = "9.5   ";
  return v;
}

struct CheckCase {
  const char* name;
  FlightFigures values;
  std::string message;
};
// The case's name, not its bytes, in the test's listing.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckPlanValues : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckPlanValues, NamesTheFirstUnreasonableValue) {
  EXPECT_EQ(unreasonableValue(GetParam().values), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CheckPlanValues,
    ::testing::Values(
        CheckCase{"Reasonable", plan("04500", "120", "080", "0500"), ""},
        CheckCase{"TheLimitsThemselves", plan("01500", "060", "050", "0100"), ""},
        CheckCase{"AltitudeBelow1500", plan("01400", "120", "080", "0500"), "Altitude = 01400"},
        CheckCase{"AltitudeWithLeadingBlanks", plan("  500", "120", "080", "0500"),
                  "Altitude =   500"},
        CheckCase{"AltitudeOfNoNumber", plan(";x000", "120", "080", "0500"), "Altitude = ;x000"},
        CheckCase{"AllBlankNamesTheAltitudeFirst", plan("   00", "   ", "   ", "    "),
                  "Altitude =    00"},
        CheckCase{"AirspeedBelow60", plan("08500", "59 ", "080", "0500"), "Airspeed = 59 "},
        CheckCase{"ClimbSpeedBelow50", plan("08500", "120", "049", "0500"), "Climbspeed = 049"},
        CheckCase{"ClimbRateBelow100", plan("08500", "120", "080", "99  "), "Climbrate = 99  "},
        CheckCase{"NoUpperLimits", plan("99900", "999", "999", "9999"), ""}),
    namedAsPrinted);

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
