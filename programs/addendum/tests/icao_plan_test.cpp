// The items of the international plan from the form, the log and the profile: the example
// plan's message, the date of flight across midnight and the year's end, the EET as the log
// rounds it, the endurance cut to the minute, ZZZZ for idents that are no ICAO indicator,
// and each form value that no plan can carry named as a gap.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "addendum/icao_plan.h"
#include "tests/support/case_names.h"

using addendum::AircraftProfile;
using addendum::icaoPlan;
using addendum::IcaoPlan;
using addendum::LogTotal;
using common::SupplementValues;

namespace {

// A time of day UTC as a time_t.
std::time_t utc(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return timegm(&t);
}

const std::time_t kMorning = utc(2027, 1, 4, 9, 15);

// The form's values as plansupp.$$$ carries them: the plan texts' blanks as "_".
SupplementValues ksfoKlax() {
  SupplementValues v;
  v.origin = "KSFO";
  v.destination = "KLAX";
  v.planText1 = "C172";
  v.planText2 = "N123AB";
  v.figures.altitude = "06500";
  v.figures.airspeed = "120";
  v.figures.fuelAmount = "42";
  v.figures.fuelUnit = "G";
  v.figures.fuelRate = "10";
  v.planText3 = "A_PILOT";
  v.planText4 = "(415)_555-1234";
  v.departureTime = "1430";
  v.routing = "SFO V25 RZS";
  return v;
}

LogTotal logOf(double minutes) { return {true, minutes, ""}; }

AircraftProfile whiteBlueForTwo() {
  AircraftProfile p;
  p.persons = 2;
  p.colour = "WHITE BLUE";
  return p;
}

TEST(IcaoPlan, TheExamplePlansMessage) {
  const IcaoPlan plan = icaoPlan(ksfoKlax(), whiteBlueForTwo(), logOf(129.2), kMorning);
  ASSERT_TRUE(plan.complete()) << plan.gaps.front();
  EXPECT_EQ(addendum::fplMessage(plan.items),
            "(FPL-N123AB-VG -C172/L-S/C -KSFO1430 -N0120VFR SFO V25 RZS -KLAX0209 -DOF/270104 "
            "-E/0412 P/2 A/WHITE BLUE C/A PILOT 4155551234)");
  EXPECT_EQ(plan.endurance, "0412");
}

struct DateCase {
  const char* name;
  std::time_t now;
  const char* departure;
  const char* dof;
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class DateOfFlight : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateOfFlight, IsTheDayTheDepartureTimeComesNext) {
  SupplementValues v = ksfoKlax();
  v.departureTime = GetParam().departure;
  const IcaoPlan plan = icaoPlan(v, AircraftProfile{}, logOf(60), GetParam().now);
  ASSERT_EQ(plan.items.otherInformation.size(), 1u);
  EXPECT_EQ(plan.items.otherInformation[0].text, GetParam().dof);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, DateOfFlight,
    ::testing::Values(DateCase{"LaterToday", utc(2027, 1, 4, 9, 15), "1430", "270104"},
                      DateCase{"ThisVeryMinute", utc(2027, 1, 4, 14, 30), "14:30", "270104"},
                      DateCase{"PassedToday", utc(2027, 1, 4, 14, 31), "1430", "270105"},
                      DateCase{"AfterMidnightUtc", utc(2027, 1, 4, 23, 50), "0010", "270105"},
                      DateCase{"IntoTheNewYear", utc(2026, 12, 31, 23, 50), "0010", "270101"},
                      DateCase{"LeapDay", utc(2028, 2, 28, 22, 0), "905", "280229"}),
    namedAsPrinted);

TEST(IcaoPlan, TheEetIsTheLogsTotalToTheNearestMinute) {
  EXPECT_EQ(icaoPlan(ksfoKlax(), {}, logOf(129.49), kMorning).items.totalEet, "0209");
  EXPECT_EQ(icaoPlan(ksfoKlax(), {}, logOf(129.5), kMorning).items.totalEet, "0210");
  EXPECT_EQ(icaoPlan(ksfoKlax(), {}, logOf(59.6), kMorning).items.totalEet, "0100");
}

TEST(IcaoPlan, TheEnduranceIsFuelOverFlowCutToTheMinute) {
  const struct {
    const char* fuel;
    const char* flow;
    const char* endurance;
  } cases[] = {{"40", "9.5", "0412"},       // 252.6 minutes
               {"53", "8.5", "0614"},       // 374.1
               {"240", "60", "0400"},       // pounds: the same unit over the same unit
               {"40      ", "10", "0400"},  // the field's blanks
               {"10", "12", "0050"}};
  for (const auto& c : cases) {
    SupplementValues v = ksfoKlax();
    v.figures.fuelAmount = c.fuel;
    v.figures.fuelRate = c.flow;
    const IcaoPlan plan = icaoPlan(v, {}, logOf(60), kMorning);
    EXPECT_EQ(plan.endurance, c.endurance) << c.fuel << " / " << c.flow;
    EXPECT_TRUE(plan.complete()) << c.fuel;
  }
}

TEST(IcaoPlan, AirportsWithoutAnIcaoIdentGoAsZzzzWithTheirIdentInItem18) {
  SupplementValues v = ksfoKlax();
  v.origin = "O88";
  v.destination = "CA12";
  v.routing = "";
  AircraftProfile p;
  p.alternate = "L52";
  const IcaoPlan plan = icaoPlan(v, p, logOf(75), kMorning);
  EXPECT_EQ(addendum::fplMessage(plan.items),
            "(FPL-N123AB-VG -C172/L-S/C -ZZZZ1430 -N0120VFR DCT -ZZZZ0115 ZZZZ "
            "-DEP/O88 DEST/CA12 DOF/270104 ALTN/L52 -E/0412 P/1 C/A PILOT 4155551234)");
}

TEST(IcaoPlan, ATypeThatIsNoDesignatorGoesAsZzzzWithTyp) {
  SupplementValues v = ksfoKlax();
  v.planText1 = "CESSNA_172";
  const IcaoPlan plan = icaoPlan(v, {}, logOf(60), kMorning);
  EXPECT_EQ(plan.items.aircraftType, "ZZZZ");
  EXPECT_EQ(addendum::otherInformationText(plan.items.otherInformation),
            "DOF/270104 TYP/CESSNA 172");
  v.planText1 = "be36";
  EXPECT_EQ(icaoPlan(v, {}, logOf(60), kMorning).items.aircraftType, "BE36");
}

TEST(IcaoPlan, AnIfrProfileFilesTheAltitudeAndItsCodes) {
  AircraftProfile p;
  p.identification = "N2567GA";  // one character more than Tail No holds
  p.flightRules = 'I';
  p.equipment = "SDGY";
  p.surveillance = "SB1";
  p.remarks = "CAP FLIGHT";
  p.alternate = "KSBA";
  const IcaoPlan plan = icaoPlan(ksfoKlax(), p, logOf(129.2), kMorning);
  EXPECT_EQ(addendum::fplMessage(plan.items),
            "(FPL-N2567GA-IG -C172/L-SDGY/SB1 -KSFO1430 -N0120A065 SFO V25 RZS -KLAX0209 KSBA "
            "-DOF/270104 RMK/CAP FLIGHT -E/0412 P/1 C/A PILOT 4155551234)");
}

struct Gap {
  const char* name;
  void (*change)(SupplementValues&);
  LogTotal log;
  const char* gap;
};
void PrintTo(const Gap& g, std::ostream* os) { *os << g.name; }

class IcaoPlanGaps : public ::testing::TestWithParam<Gap> {};

TEST_P(IcaoPlanGaps, NameTheFieldAndLeaveNoMessage) {
  SupplementValues v = ksfoKlax();
  GetParam().change(v);
  const IcaoPlan plan = icaoPlan(v, {}, GetParam().log, kMorning);
  EXPECT_EQ(plan.gaps, std::vector<std::string>{GetParam().gap});
  EXPECT_FALSE(plan.complete());
}

INSTANTIATE_TEST_SUITE_P(
    Form, IcaoPlanGaps,
    ::testing::Values(
        Gap{"NoTailNo", [](SupplementValues& v) { v.planText2 = "! "; }, logOf(60),
            "Tail No is empty"},
        Gap{"TailNoWithABlank", [](SupplementValues& v) { v.planText2 = "N12_AB"; }, logOf(60),
            "Tail No \"N12 AB\" is not 2 to 7 letters and digits beginning with a letter"},
        Gap{"NoAircraft", [](SupplementValues& v) { v.planText1 = "! "; }, logOf(60),
            "Aircraft is empty"},
        Gap{"NoDepTime", [](SupplementValues& v) { v.departureTime = "!"; }, logOf(60),
            "Dep Time is empty"},
        Gap{"NoLog", [](SupplementValues&) {}, LogTotal{false, 0, "Unable to open origdest.$$$"},
            "the log has no total time: Unable to open origdest.$$$"},
        Gap{"NoFuelFlow", [](SupplementValues& v) { v.figures.fuelRate = ""; }, logOf(60),
            "Fuel and Fuel Flow give no endurance"},
        Gap{"NoFuel", [](SupplementValues& v) { v.figures.fuelAmount = "0"; }, logOf(60),
            "Fuel and Fuel Flow give no endurance"},
        Gap{"NoPilot", [](SupplementValues& v) { v.planText3 = "! "; }, logOf(60),
            "Pilot is empty"},
        Gap{"RoutingWithAHyphen", [](SupplementValues& v) { v.routing = "SFO V25-RZS"; }, logOf(60),
            "Via \"V25-RZS\" is no navaid, intersection or airway"},
        Gap{"LogOverADay", [](SupplementValues&) {}, logOf(100 * 60),
            "the log's total time is above 99:59"}),
    namedAsPrinted);

}  // namespace
