// The readers on what the data builder writes from data/fixtures: the builder and the
// look-ups tested together, as the programs will use them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "aerodata/airport_file.h"
#include "aerodata/airway_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/frequency_file.h"
#include "aerodata/ident_index.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

using namespace aerodata;

// GoogleTest makes a new fixture object for each test, so the data is built afresh every time. The
// output directory then becomes the current one, because the look-ups open bare names such as
// "nav.idx".
class FixtureData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path out = dir.path() / "data";
    // An empty string is success; any other text shows in the failure, and the fatal assertion
    // keeps the test body from running on data that was not built.
    ASSERT_EQ(buildFixtureData(out.string()), "");
    std::filesystem::current_path(out);
  }

  // A file that cannot be opened gives an empty vector, not an error, so callers have to check for
  // it. Binary mode may leave a carriage return on a line; extraction with >> skips it as white
  // space.
  static std::vector<std::string> lines(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  ScratchDir dir;
};

// Every line of every index is found by the look-up at the offsets the line holds, so the
// builder's sorting and line format are what the search needs.
TEST_F(FixtureData, EveryIdentOfEveryIndexIsFoundAtItsOwnOffsets) {
  for (const char* index : {"apt.idx", "freq.idx", "nav.idx", "intx.idx", "low.idx", "jet.idx"}) {
    // Only the airport index is read with a second offset; for the others `second` is not
    // compared.
    const int offsets = std::string(index) == "apt.idx" ? 2 : 1;
    std::vector<std::string> all = lines(index);
    ASSERT_FALSE(all.empty()) << index;
    for (const std::string& line : all) {
      std::istringstream fields(line);
      std::string ident;
      std::int32_t first = -1, second = -1;
      fields >> ident >> first >> second;
      IndexFileSearch search = searchIdentIndexFile(index, ident, offsets);
      ASSERT_TRUE(search.entry) << index << " " << ident;
      EXPECT_EQ(search.entry->offset, first) << index << " " << ident;
      if (offsets == 2) {
        EXPECT_EQ(search.entry->secondOffset, second) << index << " " << ident;
      }
    }
  }
}

// The tower's 120.30 has to come out twice: as the airport's ctaf and as the first tower slot of
// the separate frequency record.
TEST_F(FixtureData, AnAirportReadsWithItsRunwaysAndFrequencies) {
  LoadedAirport loaded;
  Lookup found = findAirport("KFIX", loaded);
  ASSERT_TRUE(found.found);
  const AirportRecord& a = loaded.airport;
  EXPECT_EQ(a.name, "FIXTURE INTL");
  EXPECT_EQ(a.city, "FIXTURE CITY");
  EXPECT_STREQ(stateText(a.stateIndex), "CA");
  EXPECT_EQ(latitudeDms(a.latitude), "37-30-00");
  EXPECT_EQ(longitudeDms(a.longitude), "122-00-00");
  EXPECT_EQ(a.elevation, 13);  // the first listing of the ident
  EXPECT_STREQ(towerText(a.services), "Y");
  EXPECT_FLOAT_EQ(a.ctaf, 120.30f);  // the tower's
  EXPECT_EQ(a.fss.size(), 3u);       // never blank: the endpoint file reads it as a word
  // Fatal, since the next lines index entries 0 and 1. Their order counts too: 10L/28R comes
  // before 01/19, so the list is not sorted by ident.
  ASSERT_EQ(loaded.runways.count, 2);
  EXPECT_EQ(loaded.runways.entries[0].runwayIdent, "10L/28R");
  EXPECT_EQ(loaded.runways.entries[1].runwayIdent, "01/19");

  FrequencyRecord f;
  ASSERT_TRUE(findFrequencies("KFIX", f).found);
  EXPECT_FLOAT_EQ(f.atis[0], 127.35f);
  EXPECT_FLOAT_EQ(f.tower[0], 120.30f);
  EXPECT_FLOAT_EQ(f.tower[1], 124.80f);
  EXPECT_FLOAT_EQ(f.ground[0], 121.70f);
  EXPECT_FLOAT_EQ(f.clearance[0], 121.50f);
  EXPECT_EQ(f.primaryApchName, "BAY APP");
  EXPECT_FLOAT_EQ(f.primaryApchFreq, 135.05f);
}

// PFX is the start of PFXA, so a match on the first letters alone would mix up their runways. KHLP
// is an airport with none: it is still found, with a count of 0.
TEST_F(FixtureData, PrefixIdentsKeepTheirOwnRunways) {
  struct Case {
    const char* ident;
    int runways;
  };
  for (Case c : {Case{"PFX", 1}, Case{"PFXA", 1}, Case{"KHLP", 0}}) {
    LoadedAirport loaded;
    ASSERT_TRUE(findAirport(c.ident, loaded).found) << c.ident;
    EXPECT_EQ(loaded.runways.count, c.runways) << c.ident;
    // The count could be right with a neighbour's runway in the list, so each entry's own ident is
    // compared too.
    for (int i = 0; i < loaded.runways.count; ++i)
      EXPECT_EQ(loaded.runways.entries[i].airportIdent, c.ident);
  }
}

// Absence is an ordinary answer: found is false and fatal stays unset. PFX is a known airport, as
// the test above shows, yet has no frequency entry.
TEST_F(FixtureData, AirportsOutsideTheDataAreNotFound) {
  FrequencyRecord f;
  Lookup noFrequencies = findFrequencies("PFX", f);
  EXPECT_FALSE(noFrequencies.found);
  EXPECT_FALSE(noFrequencies.fatal);
  // Closed, outside the contiguous states, a seaplane base, a heliport.
  for (const char* ident : {"KOLD", "MMFX", "SEA1", "HELI"}) {
    Lookup r = airportExists(ident);
    EXPECT_FALSE(r.found) << ident;
    EXPECT_FALSE(r.fatal) << ident;
  }
}

// FXB is read two ways, by its nav.idx offset with readNavaid and by the findIdent overload that
// fills a record itself. Both must give the same name, padding included.
TEST_F(FixtureData, NavaidsReadAsTheRouteBuilderAndTheChartDo) {
  IdentLookup hit = findIdent("FXB", "nav.idx");
  ASSERT_GE(hit.offset, 0);
  NavaidRecord n;
  ASSERT_TRUE(readNavaid(hit.offset, n).found);
  EXPECT_EQ(n.ident, "FXB");
  EXPECT_EQ(n.navType, "VORDME");  // the VOR, not the locator of the same ident
  EXPECT_FLOAT_EQ(n.frequency, 112.00f);
  EXPECT_EQ(n.name.size(), 19u);  // blank-padded for the route file's columns
  EXPECT_EQ(n.navType.size(), 6u);
  NavaidRecord chart;
  ASSERT_TRUE(findIdent("FXB", chart).found);
  EXPECT_EQ(chart.name, n.name);
  EXPECT_EQ(findIdent("FXD", "nav.idx").offset, -1);  // a DME alone is no navaid here
}

// The codes are two characters wide, a letter and a blank, so comparing with "X" alone would fail.
TEST_F(FixtureData, IntersectionsCarryTheirTypeCodes) {
  struct Case {
    const char* ident;
    const char* fixType;
  };
  for (Case c : {Case{"CROSS", "X "}, Case{"BENDY", "T "}, Case{"WESTY", "R "}}) {
    IdentLookup hit = findIdent(c.ident, "intx.idx");
    ASSERT_GE(hit.offset, 0) << c.ident;
    IntersectionRecord x;
    ASSERT_TRUE(readIntersection(hit.offset, x).found) << c.ident;
    EXPECT_EQ(x.ident, c.ident);
    EXPECT_EQ(x.fixType, c.fixType) << c.ident;
    EXPECT_FALSE(x.description.empty()) << c.ident;
  }
}

// Flattens a segment to one string, so that a single comparison checks the fixes, their order and
// their flags. A segment without fixes gives an empty string.
std::string route(const Segment& s) {
  std::string out;
  for (const SegmentFix& f : s.fixes) out += (out.empty() ? "" : " ") + f.fix + ":" + f.navFlag;
  return out;
}

// The end points are left out of the expansion: FXA to FXB gives only the three fixes between
// them. Flying the other way reverses the list, while each fix keeps its flag.
TEST_F(FixtureData, AirwaysExpandInFlightOrder) {
  const std::string v2 = normaliseAirwayName("v2");
  IdentLookup low = findIdent(v2, airwayIndexFile(AirwayKind::Low));
  ASSERT_GE(low.offset, 0);
  EXPECT_EQ(route(airwaySegment(AirwayKind::Low, v2, "FXA", "FXB", low.offset)),
            "WESTY:0 CROSS:Y STRAI:0");
  EXPECT_EQ(route(airwaySegment(AirwayKind::Low, v2, "FXB", "FXA", low.offset)),
            "STRAI:0 CROSS:Y WESTY:0");
  EXPECT_EQ(checkAirwaySegment(AirwayKind::Low, v2, "FXA", "FXB", low.offset).result, 0);
  // CROSS to FXC gives 1 on this airway but 0 on V003 below, so the result depends on the airway
  // and not just on the two idents.
  EXPECT_EQ(checkAirwaySegment(AirwayKind::Low, v2, "CROSS", "FXC", low.offset).result, 1);

  IdentLookup v3 = findIdent("V003", "low.idx");  // crosses V002 at CROSS
  ASSERT_GE(v3.offset, 0);
  EXPECT_EQ(checkAirwaySegment(AirwayKind::Low, "V003", "CROSS", "FXC", v3.offset).result, 0);

  IdentLookup j8 = findIdent(normaliseAirwayName("J8"), airwayIndexFile(AirwayKind::Jet));
  ASSERT_GE(j8.offset, 0);
  EXPECT_EQ(route(airwaySegment(AirwayKind::Jet, "J008", "FXA", "FXB", j8.offset)), "JETTY:Y");
}

// The route builder writes each airway fix from its navaid or intersection record: every fix
// of every airway must be there, where the airway line puts it.
TEST_F(FixtureData, EveryAirwayFixIsANavaidOrIntersectionAtTheSamePlace) {
  for (AirwayKind kind : {AirwayKind::Low, AirwayKind::Jet}) {
    for (const std::string& line : lines(airwayIndexFile(kind))) {
      std::istringstream fields(line);
      std::string name;
      std::int32_t offset = -1;
      fields >> name >> offset;
      AirwayLines airway = readAirway(kind, name, offset);
      ASSERT_GE(airway.records.size(), 2u) << name;
      for (const AirwayRecord& r : airway.records) {
        float lat = 0, lon = 0;
        // The ident's length picks the file: up to three characters is read as a navaid, exactly
        // five as an intersection. A length of four fails the assertion in the else branch.
        if (r.fix.size() <= 3) {
          NavaidRecord n;
          ASSERT_TRUE(readNavaid(findIdent(r.fix, "nav.idx").offset, n).found)
              << name << " " << r.fix;
          lat = n.latitude, lon = n.longitude;
        } else {
          ASSERT_EQ(r.fix.size(), 5u) << name << " " << r.fix;
          IntersectionRecord x;
          ASSERT_TRUE(readIntersection(findIdent(r.fix, "intx.idx").offset, x).found)
              << name << " " << r.fix;
          lat = x.latitude, lon = x.longitude;
        }
        // The two places come from different files, so they are compared within 0.001 and not for
        // equality.
        EXPECT_NEAR(lat, r.latitude, 1e-3) << name << " " << r.fix;
        EXPECT_NEAR(lon, r.longitude, 1e-3) << name << " " << r.fix;
      }
    }
  }
}

}  // namespace
