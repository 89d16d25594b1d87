// The rules for what no source states, one table of cases each.
#include <gtest/gtest.h>

#include "aerodata/decode_tables.h"

#include "tools/databuild/derive_airports.h"
#include "tools/databuild/derive_intersections.h"
#include "tools/databuild/derive_navaids.h"
#include "tools/databuild/magnetic_variation.h"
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
  EXPECT_FLOAT_EQ(ctafOf(rows, true), 122.7f);

  // Without a CTAF row a towered airport's traffic frequency is its tower's (once it closes).
  const std::vector<SourceFrequency> towerOnly = {
      {53, 121.6, "GND"}, {54, 118.6, "TWR"}, {54, 120.1, "TWR"}};
  EXPECT_FLOAT_EQ(ctafOf(towerOnly, true), 118.6f);
  EXPECT_EQ(ctafOf(towerOnly, false), 0.0f) << "no tower: no tower frequency to take";
  EXPECT_FLOAT_EQ(ctafOf({{54, 118.6, "TWR"}, {51, 122.95, "CTAF"}}, true), 122.95f)
      << "a CTAF row comes first";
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
