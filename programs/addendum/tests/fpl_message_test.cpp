// The filed-plan message from its items: the punctuation between items, the fixed order of
// items 18 and 19 whatever order they come in, "0" for an empty item 18, the route's DCT,
// and the four-figure speeds, levels and times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addendum/fpl_message.h"
#include "tests/support/case_names.h"

using addendum::FlightPlanItems;
using addendum::Indicator;

namespace {

FlightPlanItems ksfoKlax() {
  FlightPlanItems p;
  p.identification = "N123AB";
  p.aircraftType = "C172";
  p.equipment = "S";
  p.surveillance = "C";
  p.departure = "KSFO";
  p.departureTime = "1430";
  p.speed = "N0120";
  p.level = "VFR";
  p.route = "SFO V25 RZS";
  p.destination = "KLAX";
  p.totalEet = "0209";
  p.otherInformation = {{"DOF/", "270104"}};
  p.supplementary = {
      {"C/", "A PILOT 4155551234"}, {"A/", "WHITE BLUE"}, {"E/", "0415"}, {"P/", "2"}};
  return p;
}

TEST(FplMessage, HasTheShapeOfTheAimsExample) {
  EXPECT_EQ(addendum::fplMessage(ksfoKlax()),
            "(FPL-N123AB-VG -C172/L-S/C -KSFO1430 -N0120VFR SFO V25 RZS -KLAX0209 -DOF/270104 "
            "-E/0415 P/2 A/WHITE BLUE C/A PILOT 4155551234)");
}

TEST(FplMessage, AnIfrPlanWithAnAlternateAndNoOtherInformation) {
  FlightPlanItems p = ksfoKlax();
  p.flightRules = 'I';
  p.equipment = "SDGY";
  p.surveillance = "SB1";
  p.wake = 'M';
  p.level = "A065";
  p.alternate = "KSBA";
  p.otherInformation.clear();
  p.supplementary = {{"P/", "1"}, {"E/", "0300"}};
  EXPECT_EQ(addendum::fplMessage(p),
            "(FPL-N123AB-IG -C172/M-SDGY/SB1 -KSFO1430 -N0120A065 SFO V25 RZS -KLAX0209 KSBA -0 "
            "-E/0300 P/1)");
}

struct OrderCase {
  const char* name;
  std::vector<Indicator> given;
  const char* text;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class OtherInformation : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OtherInformation, StandsInTheFixedOrder) {
  EXPECT_EQ(addendum::otherInformationText(GetParam().given), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Items, OtherInformation,
    ::testing::Values(
        OrderCase{"Nothing", {}, "0"}, OrderCase{"DateAlone", {{"DOF/", "270104"}}, "DOF/270104"},
        OrderCase{"RemarksBeforeTheDeparture",
                  {{"RMK/", "CAP"}, {"TYP/", "CESSNA 172"}, {"DOF/", "270104"}, {"DEP/", "O88"}},
                  "DEP/O88 DOF/270104 TYP/CESSNA 172 RMK/CAP"},
        OrderCase{"DestinationAndAlternate",
                  {{"ALTN/", "L52"}, {"DEST/", "CA12"}, {"DEP/", "O88"}},
                  "DEP/O88 DEST/CA12 ALTN/L52"}),
    namedAsPrinted);

TEST(FplMessage, SupplementaryInformationStandsInTheFormsOrder) {
  EXPECT_EQ(
      addendum::supplementaryText({{"C/", "J DOE"}, {"P/", "3"}, {"A/", "RED"}, {"E/", "0500"}}),
      "E/0500 P/3 A/RED C/J DOE");
  EXPECT_EQ(addendum::supplementaryText({}), "");
}

struct RouteCase {
  const char* name;
  std::vector<std::string> words;
  const char* route;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class Route : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Route, HasDctBetweenPointsThatNoAirwayJoins) {
  EXPECT_EQ(addendum::routeText(GetParam().words), GetParam().route);
}

INSTANTIATE_TEST_SUITE_P(
    Routings, Route,
    ::testing::Values(
        RouteCase{"Direct", {}, "DCT"}, RouteCase{"OneNavaid", {"OSI"}, "OSI"},
        RouteCase{"AlongAnAirway", {"SFO", "V25", "RZS"}, "SFO V25 RZS"},
        RouteCase{"NavaidToNavaid", {"SFO", "RZS"}, "SFO DCT RZS"},
        RouteCase{"OffTheAirwayAfterIt", {"SFO", "V25", "RZS", "LAX"}, "SFO V25 RZS DCT LAX"},
        RouteCase{"TwoAirwaysAndAFix",
                  {"OAK", "V195", "MOVER", "J1", "FIM", "WESTY"},
                  "OAK V195 MOVER J1 FIM DCT WESTY"},
        // A five-letter fix that begins with V is no airway.
        RouteCase{"FixBeginningWithV", {"VISTA", "VINCO"}, "VISTA DCT VINCO"}),
    namedAsPrinted);

TEST(FplMessage, AirwayWordsAreVOrJAndANumber) {
  for (const char* airway : {"V25", "J1", "V195", "J501", "V2"})
    EXPECT_TRUE(addendum::isAirwayWord(airway)) << airway;
  for (const char* point : {"V", "VOR", "JLI", "V25A", "OSI", "V1234"})
    EXPECT_FALSE(addendum::isAirwayWord(point)) << point;
}

TEST(FplMessage, SpeedsLevelsAndTimesHaveTheirFigures) {
  EXPECT_EQ(addendum::cruisingSpeed(120), "N0120");
  EXPECT_EQ(addendum::cruisingSpeed(95), "N0095");
  EXPECT_EQ(addendum::cruisingLevel(true, 6500), "VFR");
  EXPECT_EQ(addendum::cruisingLevel(false, 6500), "A065");
  EXPECT_EQ(addendum::cruisingLevel(false, 12500), "A125");
  EXPECT_EQ(addendum::cruisingLevel(false, 900), "A009");
  EXPECT_EQ(addendum::fourDigitTime(129), "0209");
  EXPECT_EQ(addendum::fourDigitTime(0), "0000");
  EXPECT_EQ(addendum::fourDigitTime(23 * 60 + 59), "2359");
  EXPECT_EQ(addendum::fourDigitTime(99 * 60 + 59), "9959");
}

}  // namespace
