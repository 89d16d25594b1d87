// "aircraft.pro": the defaults without it, every key read, and each value no filed plan can
// carry refused with its line and key named.
#include <gtest/gtest.h>

#include <string>

#include "addendum/aircraft_profile.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

using addendum::AircraftProfile;
using addendum::parseAircraftProfile;

namespace {

TEST(AircraftProfile, WithoutTheFileAVfrLightAircraftWithModeC) {
  ScratchDir dir;
  AircraftProfile p;
  p.persons = 7;
  EXPECT_EQ(addendum::readAircraftProfile(p), "");
  EXPECT_EQ(p.identification, "");
  EXPECT_EQ(p.flightRules, 'V');
  EXPECT_EQ(p.flightType, 'G');
  EXPECT_EQ(p.wake, 'L');
  EXPECT_EQ(p.equipment, "S");
  EXPECT_EQ(p.surveillance, "C");
  EXPECT_EQ(p.persons, 1);
  EXPECT_EQ(p.colour, "");
  EXPECT_EQ(p.alternate, "");
  EXPECT_EQ(p.remarks, "");
}

TEST(AircraftProfile, EveryKeyInEitherCaseWithCommentsAndBlankLines) {
  AircraftProfile p;
  EXPECT_EQ(parseAircraftProfile("# the club's Skyhawk\r\n"
                                 "identification = n2567ga\r\n"
                                 "\r\n"
                                 "flight_rules = i\n"
                                 "flight_type=G\n"
                                 "wake_turbulence = L\n"
                                 "equipment = SDE1GY\n"
                                 "surveillance = Lb1\n"
                                 "persons = 3\n"
                                 "colour = white   blue\n"
                                 "alternate = ksba\n"
                                 "remarks = cap flight\n",
                                 p),
            "");
  EXPECT_EQ(p.identification, "N2567GA");
  EXPECT_EQ(p.flightRules, 'I');
  EXPECT_EQ(p.equipment, "SDE1GY");
  EXPECT_EQ(p.surveillance, "LB1");
  EXPECT_EQ(p.persons, 3);
  EXPECT_EQ(p.colour, "WHITE BLUE");
  EXPECT_EQ(p.alternate, "KSBA");
  EXPECT_EQ(p.remarks, "CAP FLIGHT");
}

struct Refused {
  const char* name;
  const char* text;
  const char* refusal;
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class AircraftProfileRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(AircraftProfileRefuses, NamesTheLineAndTheKey) {
  AircraftProfile p;
  p.persons = 5;  // untouched by a refused file
  EXPECT_EQ(parseAircraftProfile(GetParam().text, p), GetParam().refusal);
  EXPECT_EQ(p.persons, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AircraftProfileRefuses,
    ::testing::Values(
        Refused{"EightCharacterIdentification", "persons = 2\nidentification = N1234567\n",
                "aircraft.pro line 2: identification \"N1234567\" is not 2 to 7 letters and "
                "digits beginning with a letter"},
        Refused{"IdentificationWithAHyphen", "identification = N-123\n",
                "aircraft.pro line 1: identification \"N-123\" is not 2 to 7 letters and "
                "digits beginning with a letter"},
        Refused{"IdentificationOfADigitFirst", "identification = 4XBCD\n",
                "aircraft.pro line 1: identification \"4XBCD\" is not 2 to 7 letters and "
                "digits beginning with a letter"},
        Refused{"UnknownEquipmentLetter", "equipment = SQ\n",
                "aircraft.pro line 1: equipment \"SQ\" holds Q, which is no equipment code of "
                "the AIM (TBL 5-1-4)"},
        Refused{"EquipmentEWithoutItsDigit", "equipment = SEG\n",
                "aircraft.pro line 1: equipment \"SEG\" holds E, which is no equipment code of "
                "the AIM (TBL 5-1-4)"},
        Refused{"EquipmentE4", "equipment = E4\n",
                "aircraft.pro line 1: equipment \"E4\" holds E4, which is no equipment code of "
                "the AIM (TBL 5-1-4)"},
        Refused{"NoneWithOtherEquipment", "equipment = NG\n",
                "aircraft.pro line 1: equipment \"NG\" holds N, which stands alone (no "
                "equipment)"},
        Refused{"EquipmentTwice", "equipment = SGG\n",
                "aircraft.pro line 1: equipment \"SGG\" names G twice"},
        Refused{"TwoTransponders", "surveillance = CS\n",
                "aircraft.pro line 1: surveillance \"CS\" names more than one transponder"},
        Refused{"UnknownSurveillanceCode", "surveillance = CB3\n",
                "aircraft.pro line 1: surveillance \"CB3\" holds B3, which is no surveillance "
                "code of the AIM (TBL 5-1-5)"},
        Refused{"FlightRulesOfThreeLetters", "flight_rules = VFR\n",
                "aircraft.pro line 1: flight_rules \"VFR\" is not one of I, V"},
        // The routing cannot say where the rules change.
        Refused{"VfrFirst", "flight_rules = Z\n",
                "aircraft.pro line 1: flight_rules \"Z\" is not one of I, V"},
        Refused{"UnknownWake", "wake_turbulence = S\n",
                "aircraft.pro line 1: wake_turbulence \"S\" is not one of J, H, M, L"},
        Refused{"UnknownFlightType", "flight_type = P\n",
                "aircraft.pro line 1: flight_type \"P\" is not one of S, N, G, M, X"},
        Refused{"NoPersons", "persons = 0\n",
                "aircraft.pro line 1: persons \"0\" is not a number of persons from 1 to 999"},
        Refused{"PersonsInWords", "persons = two\n",
                "aircraft.pro line 1: persons \"TWO\" is not a number of persons from 1 to 999"},
        Refused{"ColourWithAHyphen", "colour = WHITE-BLUE\n",
                "aircraft.pro line 1: colour \"WHITE-BLUE\" holds other than letters, digits and "
                "blanks"},
        Refused{"RemarksWithABracket", "remarks = (CAP)\n",
                "aircraft.pro line 1: remarks \"(CAP)\" holds other than letters, digits and "
                "blanks"},
        Refused{"AlternateOfFiveLetters", "alternate = KSBAX\n",
                "aircraft.pro line 1: alternate \"KSBAX\" is not an airport ident of 3 or 4 "
                "letters and digits"},
        Refused{"UnknownKey", "# ok\nequipement = S\n",
                "aircraft.pro line 2: unknown key \"equipement\""},
        Refused{"KeyTwice", "persons = 2\npersons = 3\n",
                "aircraft.pro line 2: persons is given twice"},
        Refused{"NoEqualsSign", "persons 2\n",
                "aircraft.pro line 1: \"persons 2\" is not \"key = value\""},
        Refused{"EmptyEquipment", "equipment =\n",
                "aircraft.pro line 1: equipment \"\" names no equipment"}),
    namedAsPrinted);

TEST(AircraftProfile, TheAimsCodesAreTaken) {
  for (const char* equipment : {"N", "S", "SDFGRY", "ABCDE1E2E3FGHIJ1J7LM1M3OP1P9RTUVWXYZ", "V"})
    EXPECT_EQ(addendum::equipmentFault(equipment), "") << equipment;
  for (const char* surveillance : {"N", "C", "A", "SB2", "LB1U2", "EB1D1G1", "U1"})
    EXPECT_EQ(addendum::surveillanceFault(surveillance), "") << surveillance;
  EXPECT_NE(addendum::surveillanceFault("NC"), "");
  EXPECT_NE(addendum::surveillanceFault("CB1B2U1U2V1V2D1G1E"), "");  // two transponders
  EXPECT_EQ(addendum::surveillanceFault("CB1B2U1U2V1V2D1G1"), "");   // 17 characters
}

TEST(AircraftProfile, AFileThatIsNoProfileIsRefused) {
  ScratchDir dir;
  std::filesystem::create_directory("aircraft.pro");
  AircraftProfile p;
  EXPECT_EQ(addendum::readAircraftProfile(p), "aircraft.pro: not a regular file");
  std::filesystem::remove("aircraft.pro");
  ScratchDir::write("aircraft.pro", std::string(20000, '#'));
  EXPECT_NE(addendum::readAircraftProfile(p).find("aircraft.pro: larger than"), std::string::npos);
}

}  // namespace
