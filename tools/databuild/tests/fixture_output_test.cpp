// The fixture sources of data/fixtures run through the databuild program, and what it wrote:
// the derivation rules seen end to end, and the formats the readers rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/frequency_file.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "aerodata/record_layout.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"
#include "tools/databuild/tests/fixture_model.h"

namespace {

namespace fs = std::filesystem;
namespace layout = aerodata::layout;

class FixtureOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TempDir("databuild-fixture-");
    out_ = (root_->path() / "out").string();
    error_ = buildFixtureData(out_);
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(error_, ""); }

  static std::string file(const std::string& name) {
    std::ifstream in(out_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::vector<std::string> lines(const std::string& name) {
    std::vector<std::string> out;
    std::string text = file(name);
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  // ident -> offsets of an index, checking the line format on the way.
  static std::map<std::string, std::vector<long>> index(const std::string& name, int offsets) {
    std::map<std::string, std::vector<long>> out;
    std::string text = file(name);
    const std::size_t length = layout::index::lineLength(offsets);
    EXPECT_EQ(text.size() % length, 0u) << name;
    std::string previous;
    for (std::size_t at = 0; at + length <= text.size(); at += length) {
      std::string line = text.substr(at, length);
      EXPECT_EQ(line.substr(length - 2), "\r\n") << name;
      std::istringstream in(line);
      std::string ident;
      in >> ident;
      EXPECT_LT(previous, ident) << name << ": sorted, each ident once";
      previous = ident;
      for (long v; in >> v;) out[ident].push_back(v);
      EXPECT_EQ(out[ident].size(), static_cast<std::size_t>(offsets)) << name << " " << ident;
    }
    return out;
  }
  template <std::size_t N>
  static bool recordAt(const std::string& data, long offset, unsigned char (&bytes)[N]) {
    if (offset < 0 || static_cast<std::size_t>(offset) + N > data.size()) return false;
    std::memcpy(bytes, data.data() + offset, N);
    return true;
  }
  static aerodata::AirportRecord airport(const std::string& ident) {
    auto idx = index("apt.idx", 2);
    unsigned char bytes[layout::airport::kSize];
    EXPECT_TRUE(idx.count(ident) && recordAt(file("apt.dat"), idx[ident][0], bytes)) << ident;
    return aerodata::decodeAirport(bytes);
  }
  static std::vector<aerodata::RunwayRecord> runways(const std::string& ident) {
    auto idx = index("apt.idx", 2);
    std::string rwy = file("rwy.dat");
    std::vector<aerodata::RunwayRecord> out;
    unsigned char bytes[layout::runway::kSize];
    for (long at = idx.at(ident)[1]; recordAt(rwy, at, bytes); at += layout::runway::kSize) {
      aerodata::RunwayRecord r = aerodata::decodeRunway(bytes);
      if (r.airportIdent.compare(0, ident.size(), ident) != 0) break;  // the readers' prefix rule
      out.push_back(r);
    }
    return out;
  }
  static aerodata::NavaidRecord navaid(const std::string& ident) {
    auto idx = index("nav.idx", 1);
    unsigned char bytes[layout::navaid::kSize];
    EXPECT_TRUE(idx.count(ident) && recordAt(file("nav.dat"), idx[ident][0], bytes)) << ident;
    return aerodata::decodeNavaid(bytes);
  }
  static aerodata::IntersectionRecord intersection(const std::string& ident) {
    auto idx = index("intx.idx", 1);
    unsigned char bytes[layout::intersection::kSize];
    EXPECT_TRUE(idx.count(ident) && recordAt(file("intx.dat"), idx[ident][0], bytes)) << ident;
    return aerodata::decodeIntersection(bytes);
  }
  static std::vector<std::string> keys(const std::map<std::string, std::vector<long>>& m) {
    std::vector<std::string> out;
    for (const auto& [k, v] : m) out.push_back(k);
    return out;
  }

  static TempDir* root_;
  static std::string out_, error_;
};
TempDir* FixtureOutput::root_ = nullptr;
std::string FixtureOutput::out_, FixtureOutput::error_;

TEST_F(FixtureOutput, EveryIndexPointsAtItsOwnRecordOrLine) {
  struct Family {
    const char *idx, *dat;
    std::size_t recordSize;  // 0: a text file of lines
    std::size_t identWidth;
  } families[] = {{"apt.idx", "apt.dat", layout::airport::kSize, 4},
                  {"freq.idx", "freq.dat", layout::frequency::kSize, 4},
                  {"nav.idx", "nav.dat", layout::navaid::kSize, 3},
                  {"intx.idx", "intx.dat", layout::intersection::kSize, 5},
                  {"low.idx", "low.dat", 0, 0},
                  {"jet.idx", "jet.dat", 0, 0}};
  for (const Family& f : families) {
    auto idx = index(f.idx, std::string(f.idx) == "apt.idx" ? 2 : 1);
    std::string dat = file(f.dat);
    if (f.recordSize) {
      EXPECT_EQ(dat.size() % f.recordSize, 0u) << f.dat;
      EXPECT_EQ(idx.size(), dat.size() / f.recordSize) << f.dat << ": one index line per record";
    }
    for (const auto& [ident, offsets] : idx) {
      ASSERT_LT(static_cast<std::size_t>(offsets[0]), dat.size()) << f.idx << " " << ident;
      if (f.recordSize) {
        EXPECT_EQ(offsets[0] % static_cast<long>(f.recordSize), 0) << f.idx << " " << ident;
        std::string stored = dat.substr(offsets[0], f.identWidth);
        stored = stored.substr(0, stored.find('\0'));
        EXPECT_EQ(stored, ident) << f.idx;
      } else {
        EXPECT_TRUE(offsets[0] == 0 || dat.compare(offsets[0] - 2, 2, "\r\n") == 0) << ident;
        EXPECT_EQ(dat.substr(offsets[0], ident.size() + 1), ident + " ") << f.idx;
        if (offsets[0] > 0) {  // the airway's first line: the line before belongs to another
          std::size_t end = dat.rfind("\r\n", offsets[0] - 3);
          std::size_t previous = end == std::string::npos ? 0 : end + 2;
          EXPECT_NE(dat.substr(previous, ident.size() + 1), ident + " ") << f.idx << " " << ident;
        }
      }
    }
  }
}

TEST_F(FixtureOutput, AirportsOfTheContiguousUsOnlyAndEachIdentOnce) {
  EXPECT_EQ(keys(index("apt.idx", 2)),
            (std::vector<std::string>{"CA12", "KFAR", "KFIX", "KHLP", "KNFX", "KREN", "KSAC",
                                      "KSJX", "O81", "PFX", "PFXA"}))
      << "closed KOLD, Mexican MMFX, the seaplane base and the heliport are left out";
  EXPECT_EQ(airport("KFIX").name, "FIXTURE INTL") << "the first listing of an ident wins";
}

TEST_F(FixtureOutput, AirportRecordFollowsTheRules) {
  aerodata::AirportRecord a = airport("KFIX");
  EXPECT_EQ(a.city, "FIXTURE CITY");
  EXPECT_STREQ(aerodata::stateText(a.stateIndex), "CA");
  EXPECT_EQ(a.fss, "---");
  EXPECT_EQ(a.sectionalIndex, aerodata::kNoSectional);
  EXPECT_EQ(a.magVar, -13)
      << "the World Magnetic Model's 12.8 E on 2026.0, not the nearest VOR's (FXA, 15 E)";
  EXPECT_FLOAT_EQ(a.latitude, 37.5f) << "position of the city source, 0.3 nm from the runway";
  EXPECT_FLOAT_EQ(a.longitude, 122.0f);
  EXPECT_EQ(a.elevation, 13);
  EXPECT_FLOAT_EQ(a.ctaf, 120.3f) << "towered: its first tower row, not its CTAF row";
  EXPECT_STREQ(aerodata::towerText(a.services), "Y");
  EXPECT_STREQ(aerodata::ownershipText(a.usage), "") << "owner unknown";
  EXPECT_STREQ(aerodata::useText(a.usage), "PUBLIC");
  EXPECT_EQ(aerodata::fuelsText(a.services, a.jetFuels), "");
  EXPECT_STREQ(aerodata::airframeRepairText(a.usage), "");

  aerodata::AirportRecord far = airport("KFAR");
  EXPECT_FLOAT_EQ(far.latitude, 38.0f) << "the city source's KFAR is 30 nm off: runway midpoint";
  EXPECT_EQ(far.city, "");
  EXPECT_STREQ(aerodata::stateText(far.stateIndex), "CA");

  EXPECT_EQ(airport("KSJX").city, "SAN JOSE") << "upper case, accent folded";
  EXPECT_STREQ(aerodata::stateText(airport("KREN").stateIndex), "NV");
  aerodata::AirportRecord ranch = airport("CA12");
  EXPECT_STREQ(aerodata::ownershipText(ranch.usage), "PRIVATE");
  EXPECT_STREQ(aerodata::useText(ranch.usage), "PRIVATE");
  EXPECT_STREQ(aerodata::ownershipText(airport("KNFX").usage), "NAVY");
  EXPECT_STREQ(aerodata::towerText(airport("PFX").services), "N");
  EXPECT_FLOAT_EQ(airport("PFX").ctaf, 123.0f) << "the UNICOM row";
  EXPECT_FLOAT_EQ(airport("KSAC").ctaf, 119.5f) << "towered, no CTAF row: the tower frequency";
}

TEST_F(FixtureOutput, RunwaysFromBothFormatsAndNoPrefixBleed) {
  auto kfix = runways("KFIX");
  ASSERT_EQ(kfix.size(), 2u);
  EXPECT_EQ(kfix[0].runwayIdent, "10L/28R");
  EXPECT_EQ(kfix[0].surface, "ASPHALT");
  EXPECT_EQ(kfix[0].lights, "HIRL");
  EXPECT_NEAR(kfix[0].length, 8683, 2) << "from the end coordinates";
  EXPECT_EQ(kfix[0].width, 150);
  EXPECT_EQ(kfix[0].nearNavaid, "FXA 8NM");
  EXPECT_EQ(kfix[0].farNavaid, "SFO 19NM");
  EXPECT_EQ(kfix[1].runwayIdent, "01/19");
  EXPECT_EQ(kfix[1].surface, "CONCRETE");

  auto o81 = runways("O81");
  ASSERT_EQ(o81.size(), 1u) << "the 810 row; its taxiway is no runway";
  EXPECT_EQ(o81[0].runwayIdent, "17/35");
  EXPECT_EQ(o81[0].surface, "TURF");
  EXPECT_EQ(o81[0].lights, "YES");
  EXPECT_NEAR(o81[0].length, 3000, 2);
  EXPECT_EQ(o81[0].width, 60);

  EXPECT_EQ(runways("KHLP").size(), 0u) << "a helipad alone is no runway";
  // PFX sorts just before PFXA; the readers count runways by prefix, so PFXA's runways must
  // never follow PFX's.
  EXPECT_EQ(runways("PFX").size(), 1u);
  EXPECT_EQ(runways("PFXA").size(), 1u);
}

TEST_F(FixtureOutput, FrequencyRecordsOnlyWhereThereAreFrequencies) {
  EXPECT_EQ(keys(index("freq.idx", 1)), (std::vector<std::string>{"KFIX", "KNFX", "KSAC"}));
  unsigned char bytes[layout::frequency::kSize];
  ASSERT_TRUE(recordAt(file("freq.dat"), index("freq.idx", 1)["KFIX"][0], bytes));
  aerodata::FrequencyRecord f = aerodata::decodeFrequencies(bytes);
  EXPECT_EQ(f.primaryApchName, "BAY APP");
  EXPECT_FLOAT_EQ(f.primaryApchFreq, 135.05f);
  EXPECT_EQ(f.secondaryApchName, "BAY DEP");
  EXPECT_FLOAT_EQ(f.apchDep[1], 120.4f);
  EXPECT_FLOAT_EQ(f.tower[1], 124.8f);
  EXPECT_FLOAT_EQ(f.atis[0], 127.35f);
  EXPECT_FLOAT_EQ(f.clearance[0], 121.5f);
  EXPECT_FLOAT_EQ(f.ground[0], 121.7f);
}

TEST_F(FixtureOutput, NavaidsByTypeClassAndTheVorWinsAnIdent) {
  EXPECT_EQ(keys(index("nav.idx", 1)),
            (std::vector<std::string>{"FXA", "FXB", "FXC", "FXN", "FXT", "NOV", "SFO"}))
      << "no plain DME, ILS, or navaid outside the contiguous US; NOV from its airway";
  struct Case {
    const char *ident, *type;
    char cls;
    int magVar;
    float frequency;
  } cases[] = {{"FXA", "VORTAC", 'H', -13, 115.8f},  // the model's, not nav.dat's 15 E
               {"FXB", "VORDME", 'L', -12, 112.0f},  // nav.dat: 14 E
               {"FXC", "VOR   ", 'T', -13, 109.2f},
               {"FXN", "NDB   ", 'L', -13, 350.0f},
               {"FXT", "TACAN ", 'L', -13, 113.1f}};
  for (const Case& c : cases) {
    aerodata::NavaidRecord n = navaid(c.ident);
    EXPECT_EQ(n.navType, c.type) << c.ident;
    EXPECT_EQ(n.navClass, c.cls) << c.ident;
    EXPECT_EQ(n.magVar, c.magVar) << c.ident;
    EXPECT_FLOAT_EQ(n.frequency, c.frequency) << c.ident;
    EXPECT_EQ(n.state, "CA") << c.ident;
  }
  EXPECT_EQ(navaid("FXA").name, "FIXTURE ALPHA      ")
      << "blank-padded for the route file's columns";

  aerodata::NavaidRecord nov = navaid("NOV");  // on V9, not in nav.dat
  EXPECT_EQ(nov.name, "(NO NAVAID DATA)   ");
  EXPECT_EQ(nov.navType, "VOR   ");
  EXPECT_EQ(nov.navClass, ' ');
  EXPECT_EQ(nov.frequency, 0.0f);
  EXPECT_EQ(nov.state, "CA");
  EXPECT_EQ(nov.magVar, -12) << "the model's at the airway's position";
  EXPECT_FLOAT_EQ(nov.latitude, 36.7f) << "at the airway's position";
}

TEST_F(FixtureOutput, EveryNavaidTakesTheModelsVariation) {
  EXPECT_EQ(navaidsOffTheModel(out_), std::vector<std::string>{});
}

TEST_F(FixtureOutput, IntersectionTypesAndDescriptions) {
  EXPECT_EQ(keys(index("intx.idx", 1)),
            (std::vector<std::string>{"BENDY", "CROSS", "DUPLI", "EASTA", "EASTB", "JETTY", "LONER",
                                      "NINER", "NORTE", "SOUTH", "STRAI", "WESTY"}))
      << "five letters only; EASTB and NINER from their airways alone; MXFIX is in Mexico";
  struct Case {
    const char *ident, *type;
  } cases[] = {{"CROSS", "X "}, {"WESTY", "R "}, {"STRAI", "R "}, {"BENDY", "T "},
               {"JETTY", "T "}, {"SOUTH", "R "}, {"LONER", "R "}};
  for (const Case& c : cases) EXPECT_EQ(intersection(c.ident).fixType, c.type) << c.ident;
  EXPECT_EQ(intersection("CROSS").description, "FXB R256/48")
      << "by FXB's station declination, 14 E (the model's 12 E would make it R254)";
  EXPECT_EQ(intersection("WESTY").description, "FXA R075/29")
      << "by FXA's 15 E (the model's 13 E would make it R073)";
  EXPECT_FLOAT_EQ(intersection("WESTY").latitude, 37.6f) << "the listing at the airway position";
  EXPECT_FLOAT_EQ(intersection("DUPLI").latitude, 38.0f) << "off the airways: the first listing";
}

TEST_F(FixtureOutput, AirwaysChainedWithTheirFlags) {
  EXPECT_EQ(keys(index("low.idx", 1)), (std::vector<std::string>{"V002", "V003", "V005", "V009"}))
      << "T245 and Q1 are no victor airways; V7 had only a segment to a four-letter fix";
  EXPECT_EQ(lines("low.dat"), (std::vector<std::string>{
                                  "V002  FXA     37.6000  122.1000 Y",
                                  "V002  WESTY   37.6000  121.5000 0",
                                  "V002  CROSS   37.6000  121.0000 Y",
                                  "V002  STRAI   37.6000  120.5000 0",
                                  "V002  FXB     37.6000  120.0000 Y",
                                  "V002  EASTA   37.6000  119.0000 Y",
                                  "V002  EASTB   37.6000  118.5000 Y",
                                  "V003  SOUTH   36.6000  121.0000 Y",
                                  "V003  CROSS   37.6000  121.0000 Y",
                                  "V003  FXC     38.6000  121.0000 Y",
                                  "V005  FXN     37.4000  121.6000 Y",
                                  "V005  BENDY   37.9000  121.6000 Y",
                                  "V005  NORTE   38.2000  121.0000 Y",
                                  "V009  NOV     36.7000  120.2000 Y",
                                  "V009  NINER   37.2000  120.2000 Y",
                              }));
  EXPECT_EQ(lines("jet.dat"),
            (std::vector<std::string>{"J008  FXA     37.6000  122.1000 Y",
                                      "J008  JETTY   37.8000  121.0000 Y",  // fix.dat's
                                      "J008  FXB     37.6000  120.0000 Y"}));
  EXPECT_EQ(lines("nav2low.xrf"),
            (std::vector<std::string>{"FXA V002  1", "FXB V002  5", "FXC V003  3", "FXN V005  1",
                                      "NOV V009  1"}));
  EXPECT_EQ(lines("nav2jet.xrf"), (std::vector<std::string>{"FXA J008  1", "FXB J008  3"}));
}

// The chart's back-fill of its cell table (latitudes 24-49, longitudes 124 down to 66).
std::map<std::pair<int, int>, long> backFilled(const std::vector<std::string>& ldx) {
  std::map<std::pair<int, int>, long> cell;
  for (const std::string& line : ldx) {
    std::istringstream in(line);
    int lat, lon;
    long offset;
    if (in >> lat >> lon >> offset) cell[{lat, lon}] = offset;
  }
  long r = 0;
  for (int a = 24; a <= 49; ++a)
    for (int b = 124; b >= 66; --b) {
      long& c = cell[{a, b}];
      if (c != 0)
        r = c;
      else
        c = r;
    }
  return cell;
}

TEST_F(FixtureOutput, ChartCellsReachEveryAirportIncludingTheFirst) {
  std::string loc = file("apt.loc");
  ASSERT_EQ(loc.substr(0, 2), "\r\n")
      << "no airport at offset 0, which the chart takes for an empty cell";
  auto cells = backFilled(lines("apt.ldx"));
  // Reading a row from a cell's offset must reach every airport of that cell.
  std::istringstream all(loc);
  std::string ident;
  float lat, lon;
  int priv, blue, length;
  int count = 0;
  while (all >> ident >> lat >> lon >> priv >> blue >> length) {
    ++count;
    std::pair<int, int> cell{static_cast<int>(lat), static_cast<int>(lon)};
    std::istringstream row(loc.substr(cells[cell]));
    bool seen = false;
    std::string id;
    float la, lo;
    int p, b, l;
    while (!seen && row >> id >> la >> lo >> p >> b >> l && static_cast<int>(la) == cell.first)
      seen = id == ident;
    EXPECT_TRUE(seen) << ident << " from its cell " << cell.first << "," << cell.second;
  }
  EXPECT_EQ(count, 11);
  EXPECT_EQ(lines("apt.loc")[1].substr(0, 4), "KNFX") << "by latitude degree, then longitude";
  EXPECT_NE(file("apt.loc").find("KFIX  37.5000  122.0000 0 1 8683"), std::string::npos)
      << "blue for a tower, the longest runway";
  EXPECT_NE(file("apt.loc").find("CA12  37.2000  120.5000 1 0 3648"), std::string::npos)
      << "private";
}

TEST_F(FixtureOutput, NavaidChartFileByLatitudeWithoutNdbs) {
  auto loc = lines("nav.loc");
  std::vector<std::string> idents;
  float previous = -90;
  for (const std::string& line : loc) {
    std::istringstream in(line);
    std::string ident;
    float lat, lon;
    int magVar;
    ASSERT_TRUE(in >> ident >> lat >> lon >> magVar) << line;
    EXPECT_LE(previous, lat);
    previous = lat;
    idents.push_back(ident);
  }
  EXPECT_EQ(idents, (std::vector<std::string>{"NOV", "FXT", "FXA", "FXB", "SFO", "FXC"}));
  EXPECT_EQ(lines("nav.ldx"), (std::vector<std::string>{"36 0", "37 56", "38 140"}));
  EXPECT_EQ(file("nav.loc").substr(140, 3), "FXC");
}

TEST_F(FixtureOutput, WindStationsFromVorAirportOrCitySource) {
  // RBL from the city source, SAC at KSAC and SFO at its VOR all take the model's variation
  // (13.4 E, 12.9 E and 13.2 E), SFO not its station declination of 17 E.
  EXPECT_EQ(lines("windalft.loc"),
            (std::vector<std::string>{"RBL  40  9.00 122 15.00 -13", "SAC  38 30.00 121 30.00 -13",
                                      "SFO  37 37.20 122 22.20 -13"}));
}

}  // namespace
