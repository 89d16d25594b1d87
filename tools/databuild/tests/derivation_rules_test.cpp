// The rules for what no source states, one table of cases each.
#include <gtest/gtest.h>

#include "aerodata/decode_tables.h"

#include "tests/support/scratch_dir.h"
#include "tools/databuild/derive_airports.h"
#include "tools/databuild/derive_intersections.h"
#include "tools/databuild/derive_navaids.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/us_area.h"

namespace databuild {
namespace {

TEST(DerivationRules, NavaidClassFromRange) {
  struct Case {
    long range;
    char cls;
  } cases[] = {{130, 'H'}, {100, 'H'}, {99, 'L'}, {40, 'L'}, {39, 'T'}, {25, 'T'}, {0, 'T'}};
  for (const Case& c : cases) EXPECT_EQ(navaidClass(c.range), c.cls) << c.range;
}

TEST(DerivationRules, VariationTurnsWestPositiveAndRounds) {
  struct Case {
    double east;
    int west;
  } cases[] = {{17.0, -17}, {-10.0, 10}, {14.5, -15}, {-0.4, 0}, {1e300, 0}, {250.0, -90}};
  for (const Case& c : cases) EXPECT_EQ(suiteVariation(c.east), c.west) << c.east;
}

TEST(DerivationRules, OwnershipFromNameAndIdentForm) {
  struct Case {
    const char* name;
    const char* ident;
    int ownership, use;
    bool privateUse;
  } cases[] = {
      {"SAN FRANCISCO INTL", "KSFO", 5, 0, false},  // owner unknown: shown as nothing
      {"ADAMS - PRIVATE", "9H2", 1, 1, true},
      {"AVOCA (PRIVATE)", "YTAV", 1, 1, true},
      {"TRAVIS AFB", "KSUU", 2, 2, false},
      {"LEMOORE NAS", "KNLC", 3, 3, false},
      {"CAMP PENDLETON MCAS", "KNFG", 3, 3, false},
      {"A P HILL AAF", "KAPH", 4, 1, true},
      {"SMITH RANCH", "CA12", 1, 1, true},      // the FAA's private-use ident form
      {"O81 FIELD", "O81", 5, 0, false},        // three characters: public use
      {"NASHVILLE INTL", "KBNA", 5, 0, false},  // NAS inside a word is no navy
  };
  for (const Case& c : cases) {
    Ownership o = ownershipOf(c.name, c.ident);
    EXPECT_EQ(o.ownership, c.ownership) << c.name;
    EXPECT_EQ(o.use, c.use) << c.name;
    EXPECT_EQ(o.privateUse, c.privateUse) << c.name;
  }
}

TEST(DerivationRules, SurfaceAndLightingWordsFitTheirSlots) {
  for (int code = 0; code < 60; ++code) EXPECT_LE(surfaceWord(code).size(), 12u) << code;
  EXPECT_EQ(surfaceWord(1), "ASPHALT");
  EXPECT_EQ(surfaceWord(12), "DRY LAKEBED");
  EXPECT_EQ(surfaceWord(15), "") << "transparent: no honest word";
  for (int lights = -1; lights < 6; ++lights) EXPECT_LE(lightsWord(lights).size(), 4u) << lights;
  EXPECT_EQ(lightsWord(3), "HIRL");
  EXPECT_EQ(lightsWord(0), "NONE");
}

TEST(DerivationRules, FrequencyRecordFromRows50To56) {
  std::vector<SourceFrequency> rows = {
      {50, 127.35, "ATIS"},       {51, 122.7, "CTAF"},       {52, 121.5, "CLNC"},
      {53, 121.7, "GND"},         {54, 120.3, "TWR"},        {54, 120.3, "TWR"},
      {55, 135.05, "norcal app"}, {55, 120.4, "NORCAL APP"}, {56, 135.05, "NORCAL DEP"}};
  aerodata::FrequencyRecord r;
  ASSERT_TRUE(frequencyRecordOf(rows, r));
  EXPECT_FLOAT_EQ(r.atis[0], 127.35f);
  EXPECT_FLOAT_EQ(r.clearance[0], 121.5f);
  EXPECT_FLOAT_EQ(r.ground[0], 121.7f);
  EXPECT_FLOAT_EQ(r.tower[0], 120.3f);
  EXPECT_EQ(r.tower[1], 0.0f) << "a frequency listed twice is kept once";
  EXPECT_FLOAT_EQ(r.apchDep[0], 135.05f);
  EXPECT_FLOAT_EQ(r.apchDep[1], 120.4f);
  EXPECT_EQ(r.apchDep[2], 0.0f);
  EXPECT_EQ(r.primaryApchName, "NORCAL APP");
  EXPECT_FLOAT_EQ(r.primaryApchFreq, 135.05f);
  EXPECT_EQ(r.secondaryApchName, "NORCAL DEP");
  EXPECT_FLOAT_EQ(ctafOf(rows, true), 120.3f) << "towered: the tower, not the CTAF row";
  EXPECT_FLOAT_EQ(ctafOf(rows, false), 122.7f);
  EXPECT_EQ(ctafOf({{53, 121.6, "GND"}}, true), 0.0f);

  std::vector<SourceFrequency> onlyDeparture = {{56, 125.1, "BAY DEP"}};
  ASSERT_TRUE(frequencyRecordOf(onlyDeparture, r));
  EXPECT_EQ(r.primaryApchName, "BAY DEP");
  EXPECT_EQ(r.secondaryApchName, "");

  std::vector<SourceFrequency> onlyCtaf = {{51, 122.8, "UNICOM"}};
  EXPECT_FALSE(frequencyRecordOf(onlyCtaf, r)) << "a CTAF alone makes no frequency record";

  std::vector<SourceFrequency> many;
  for (int i = 0; i < 30; ++i) many.push_back({54, 118.0 + i * 0.05, "TWR"});
  ASSERT_TRUE(frequencyRecordOf(many, r));
  EXPECT_FLOAT_EQ(r.tower[3], static_cast<float>(118.15)) << "the slots fill, the rest is dropped";
}

// The CTAF of each airport of a small apt.dat, read as the builder reads it.
TEST(DerivationRules, CtafIsTheTowersAtAToweredFieldElseItsCtafOrUnicomRow) {
  ScratchDir dir;
  ScratchDir::write("apt.dat",
                    "I\r\n1000 Version\r\n"
                    "1 433 1 0 KTWR Towered With Unicom\r\n"
                    "50 11800 ATIS\r\n51 12295 UNICOM\r\n54 11990 TWR\r\n54 12060 TWR\r\n"
                    "1 4 1 0 KPTT Part Time Tower\r\n"
                    "53 12500 GND\r\n54 11860 TWR\r\n"
                    "1 20 1 0 KCTF Towered With Ctaf\r\n"
                    "51 12270 CTAF\r\n54 12030 TWR\r\n"
                    "1 120 0 0 PUNI Unicom Field\r\n"
                    "51 12300 UNICOM\r\n"
                    "1 100 0 0 PCTF Ctaf Field\r\n"
                    "51 12290 CTAF\r\n51 12300 UNICOM\r\n54 12555 TWR\r\n"
                    "1 60 1 0 KNOT Towered Without Tower Row\r\n"
                    "51 12270 CTAF\r\n"
                    "1 60 0 0 PNON No Traffic Frequency\r\n"
                    "53 12170 GND\r\n"
                    "99\r\n");
  std::vector<SourceAirport> airports;
  ASSERT_TRUE(readAirportSource("apt.dat", airports).ok);
  struct Case {
    const char* ident;
    float ctaf;
    const char* why;
  } cases[] = {
      {"KTWR", 119.90f, "towered with a UNICOM row: the first tower row"},
      {"KPTT", 118.60f, "towered without a 51 row: the tower"},
      {"KCTF", 120.30f, "towered with a CTAF row: the tower"},
      {"PUNI", 123.00f, "non-towered: its UNICOM row stays its traffic frequency"},
      {"PCTF", 122.90f, "non-towered: its first 51 row, a tower row notwithstanding"},
      {"KNOT", 122.70f, "towered, no tower row to take: its 51 row"},
      {"PNON", 0.0f, "neither a 51 nor a tower row"},
  };
  ASSERT_EQ(airports.size(), std::size(cases));
  for (std::size_t i = 0; i < airports.size(); ++i) {
    ASSERT_EQ(airports[i].ident, cases[i].ident);
    EXPECT_FLOAT_EQ(ctafOf(airports[i].frequencies, airports[i].tower), cases[i].ctaf)
        << cases[i].ident << ": " << cases[i].why;
  }
}

TEST(DerivationRules, CtafIsTheTowerFrequencyTheSourceMarksPrimary) {
  SourceFrequency secondary{54, 120.1, "TWR", false}, primary{54, 118.6, "TWR", true};
  EXPECT_FLOAT_EQ(ctafOf({secondary, primary}, true), 118.6f);
  EXPECT_FLOAT_EQ(ctafOf({primary, secondary}, true), 118.6f);
  EXPECT_FLOAT_EQ(ctafOf({secondary, {54, 119.0, "TWR", false}}, true), 120.1f)
      << "none marked: the first";
}

// The subscription marks frequencies primary and secondary and lists them by frequency: a
// field's primaries lead each column and its approach, a secondary never does, and a CTAF it
// names is its CTAF whatever its tower.
TEST(DerivationRules, PrimariesLeadSecondariesFollowAndANamedCtafWins) {
  auto row = [](int r, double mhz, const char* name, bool primary, bool secondary) {
    return SourceFrequency{r, mhz, name, primary, secondary};
  };
  std::vector<SourceFrequency> rows = {row(54, 119.2, "", false, true),
                                       row(54, 120.3, "", true, false),
                                       row(53, 121.6, "", false, true),
                                       row(53, 121.7, "", true, false),
                                       row(52, 124.5, "", false, false),
                                       row(52, 121.8, "", true, false),
                                       row(55, 119.2, "GREAT LAKES", false, true),
                                       row(55, 121.2, "GREAT LAKES", true, false),
                                       row(56, 123.8, "DEPARTURE", false, false),
                                       row(51, 122.95, "", false, false),
                                       row(51, 118.3, "", true, false)};
  aerodata::FrequencyRecord r;
  ASSERT_TRUE(frequencyRecordOf(rows, r));
  EXPECT_FLOAT_EQ(r.tower[0], 120.3f);
  EXPECT_FLOAT_EQ(r.tower[1], 119.2f);
  EXPECT_FLOAT_EQ(r.ground[0], 121.7f);
  EXPECT_FLOAT_EQ(r.clearance[0], 121.8f) << "a primary before one unmarked";
  EXPECT_FLOAT_EQ(r.clearance[1], 124.5f);
  EXPECT_FLOAT_EQ(r.apchDep[0], 121.2f);
  EXPECT_FLOAT_EQ(r.apchDep[1], 123.8f) << "unmarked between primary and secondary";
  EXPECT_FLOAT_EQ(r.apchDep[2], 119.2f);
  EXPECT_FLOAT_EQ(r.primaryApchFreq, 121.2f);
  EXPECT_EQ(r.primaryApchName, "GREAT LAKES");
  EXPECT_FLOAT_EQ(r.secondaryApchFreq, 119.2f) << "the one marked secondary, not the departure";
  EXPECT_FLOAT_EQ(ctafOf(rows, true), 118.3f) << "the named CTAF, not the tower";
  rows.pop_back();
  EXPECT_FLOAT_EQ(ctafOf(rows, true), 120.3f) << "no CTAF named: the primary tower";
  EXPECT_FLOAT_EQ(ctafOf(rows, false), 122.95f) << "no tower: the UNICOM";
}

TEST(DerivationRules, RadialDescriptionIsMagneticFromTheVor) {
  BuiltNavaid vor;
  vor.record.ident = "SFO";
  vor.declination = -17;    // 17 degrees east
  vor.record.magVar = -13;  // the model's today: radials keep the station's declination
  vor.pos = {37.0, -122.0};
  struct Case {
    LatLon fix;
    const char* text;
  } cases[] = {
      {{37.0 + 25.0 / 60.0, -122.0}, "SFO R343/25"},  // true north, 17 E: magnetic 343
      {{37.0, -122.0 + 0.5}, "SFO R073/24"},
      {{37.0 - 10.0 / 60.0, -122.0}, "SFO R163/10"},
      {{37.0, -122.0}, "SFO R343/0"},
  };
  for (const Case& c : cases) EXPECT_EQ(radialDescription(vor, c.fix), c.text);
  vor.declination = 0;
  EXPECT_EQ(radialDescription(vor, {38.0, -122.0}), "SFO R360/60") << "north is 360";
}

TEST(DerivationRules, ContiguousUsByTheNearestAirportOfTheCitySource) {
  std::vector<CityRow> cities = {
      {"KSAN", "SAN", "SAN", "San Diego", "US-CA", "US", {32.73, -117.19}},
      {"MMTJ", "", "", "Tijuana", "MX-BCN", "MX", {32.54, -116.97}},
      {"CYVR", "", "", "Vancouver", "CA-BC", "CA", {49.19, -123.18}},
      {"KBLI", "BLI", "BLI", "Bellingham", "US-WA", "US", {48.79, -122.54}},
      {"PHNL", "HNL", "HNL", "Honolulu", "US-HI", "US", {21.32, -157.92}},
  };
  UsArea area(cities);
  struct Case {
    LatLon p;
    const char* state;  // "" outside
  } cases[] = {
      {{32.80, -117.20}, "CA"}, {{32.50, -116.95}, ""}, {{49.10, -123.10}, ""},
      {{48.70, -122.50}, "WA"}, {{21.30, -157.90}, ""},  // Hawaii: outside the box
      {{23.90, -117.0}, ""},                             // south of the box
  };
  for (const Case& c : cases) {
    int s = area.stateAt(c.p);
    EXPECT_EQ(s < 0 ? std::string() : std::string(aerodata::stateText(s)), c.state)
        << c.p.lat << " " << c.p.lon;
  }
}

}  // namespace
}  // namespace databuild
