// databuild --nasr on the subscription fixture (data/fixtures/nasr): every index look-up,
// KSFO's record field by field and the fields only the subscription gives, the odd records
// the real files have, the airways from their fix sequences, the data cycle, the zip the FAA
// publishes, and a subscription that lacks a file or a column refused with the output as it was.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/frequency_file.h"
#include "aerodata/ident_index.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "common/text/data_cycle.h"
#include "tests/support/case_names.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"
#include "tools/databuild/tests/fixture_model.h"
#include "tools/databuild/tests/zip_writer.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

extern "C" char** environ;

// The fixture's CSV files as zip members, in folder of the zip, those named in only or all.
std::vector<ZipMember> fixtureMembers(const std::string& folder,
                                      const std::vector<std::string>& only = {}) {
  std::vector<ZipMember> out;
  for (const auto& entry : fs::directory_iterator(fixturePath("nasr"))) {
    const std::string name = entry.path().filename().string();
    if (only.empty() || std::find(only.begin(), only.end(), name) != only.end())
      out.push_back({folder + name, readFile(entry.path()), ""});
  }
  return out;
}

// TMPDIR for the programs run in one scope.
class TempDirIs {
 public:
  explicit TempDirIs(const fs::path& dir) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old, had_ = true;
    setenv("TMPDIR", fs::absolute(dir).c_str(), 1);
  }
  ~TempDirIs() { had_ ? setenv("TMPDIR", old_.c_str(), 1) : unsetenv("TMPDIR"); }

 private:
  std::string old_;
  bool had_ = false;
};

// The look-ups read the current directory: the built one, for one scope.
class InDir {
 public:
  explicit InDir(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }
  ~InDir() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

class NasrBuild : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TempDir("databuild-nasr-");
    out_ = root_->path() / "out";
    error_ = buildNasrFixtureData(out_.string());
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(error_, ""); }

  static aerodata::LoadedAirport airport(const std::string& ident) {
    InDir in(out_);
    aerodata::LoadedAirport a;
    EXPECT_TRUE(aerodata::findAirport(ident, a).found) << ident;
    return a;
  }
  static aerodata::NavaidRecord navaid(const std::string& ident) {
    InDir in(out_);
    aerodata::NavaidRecord n;
    EXPECT_TRUE(aerodata::findIdent(ident, n).found) << ident;
    return n;
  }
  static aerodata::IntersectionRecord intersection(const std::string& ident) {
    InDir in(out_);
    aerodata::IntersectionRecord x;
    aerodata::IdentLookup lookup = aerodata::findIdent(ident, "intx.idx");
    EXPECT_TRUE(lookup.offset >= 0 && aerodata::readIntersection(lookup.offset, x).found) << ident;
    return x;
  }
  static std::vector<std::string> airwayFixes(const std::string& file, const std::string& airway) {
    std::istringstream in(readFile(out_ / file));
    std::vector<std::string> fixes;
    std::string name, fix, flag;
    float lat, lon;
    while (in >> name >> fix >> lat >> lon >> flag)
      if (name == airway) fixes.push_back(fix + ":" + flag);
    return fixes;
  }

  static TempDir* root_;
  static fs::path out_;
  static std::string error_;
};
TempDir* NasrBuild::root_ = nullptr;
fs::path NasrBuild::out_;
std::string NasrBuild::error_;

TEST_F(NasrBuild, EveryIdentOfEveryIndexIsFoundByTheSuitesLookUp) {
  for (const char* name : {"apt.idx", "freq.idx", "nav.idx", "intx.idx", "low.idx"}) {
    const std::string path = (out_ / name).string();
    std::istringstream lines(readFile(path));
    std::string ident;
    long first, second;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      std::istringstream in(line);
      in >> ident >> first;
      if (std::string(name) == "apt.idx") {
        in >> second;
        auto search = aerodata::searchIdentIndexFile(path, ident, 2);
        EXPECT_TRUE(search.entry && search.entry->offset == first &&
                    search.entry->secondOffset == second)
            << ident;
      } else {
        EXPECT_EQ(aerodata::findIdent(ident, path).offset, first) << name << " " << ident;
      }
    }
    EXPECT_GT(count, 0) << name;
  }
}

TEST_F(NasrBuild, SanFranciscoInternationalCarriesWhatOnlyTheSubscriptionGives) {
  aerodata::LoadedAirport sfo = airport("KSFO");
  const aerodata::AirportRecord& a = sfo.airport;
  EXPECT_EQ(a.name, "SAN FRANCISCO INTL");
  EXPECT_EQ(a.city, "SAN FRANCISCO");
  EXPECT_EQ(a.fss, "OAK");
  EXPECT_STREQ(aerodata::sectionalText(a.sectionalIndex), "SAN FRANCISCO");
  EXPECT_STREQ(aerodata::stateText(a.stateIndex), "CA");
  EXPECT_NEAR(a.latitude, 37.61880556, 1e-5);
  EXPECT_NEAR(a.longitude, 122.37541667, 1e-5);  // west positive
  EXPECT_EQ(a.elevation, 13);
  EXPECT_FLOAT_EQ(a.ctaf, 120.5f);  // towered: its tower
  EXPECT_EQ(a.magVar, -13);         // the subscription's 14 E is of 1985: the model's 2026 value
  EXPECT_STREQ(aerodata::ownershipText(a.usage), "PUBLIC");
  EXPECT_STREQ(aerodata::useText(a.usage), "PUBLIC");
  EXPECT_STREQ(aerodata::airframeRepairText(a.usage), "MAJOR");
  EXPECT_STREQ(aerodata::engineRepairText(a.services), "MAJOR");
  EXPECT_STREQ(aerodata::towerText(a.services), "Y");
  EXPECT_EQ(aerodata::fuelsText(a.services, a.jetFuels),
            "100LL JET-A ");  // "100LL,A", a quoted comma

  ASSERT_EQ(sfo.runways.count, 2);
  const aerodata::RunwayRecord& r = sfo.runways.entries[0];
  EXPECT_EQ(r.runwayIdent, "10L/28R");
  EXPECT_EQ(r.surface, "ASPH-CONC");  // a code with no X-Plane surface, as given
  EXPECT_EQ(r.lights, "HIRL");
  EXPECT_EQ(r.length, 11870);
  EXPECT_EQ(r.width, 200);
  EXPECT_EQ(r.nearNavaid, "SFO 0NM");
  EXPECT_EQ(sfo.runways.entries[1].runwayIdent, "01R/19L");
  EXPECT_EQ(sfo.runways.entries[1].surface, "ASPHALT");

  InDir in(out_);
  aerodata::FrequencyRecord f;
  ASSERT_TRUE(aerodata::findFrequencies("KSFO", f).found);
  EXPECT_EQ(f.primaryApchName, "NORCAL");  // the TRACON's PRIMARY_APPROACH_RADIO_CALL
  EXPECT_FLOAT_EQ(f.primaryApchFreq, 135.65f);
  EXPECT_EQ(f.secondaryApchName, "NORCAL");
  EXPECT_FLOAT_EQ(f.secondaryApchFreq, 135.1f);  // its departure, "DEP/P" alone
  EXPECT_FLOAT_EQ(f.tower[0], 120.5f);
  EXPECT_FLOAT_EQ(f.tower[1], 0.0f);    // the UHF 257.6 is no VHF frequency
  EXPECT_FLOAT_EQ(f.apchDep[2], 0.0f);  // "CLASS B" is no approach row of its own
}

// What the airport page shows of real airports (FRQ.csv's rows of 2026-10-01): the approach
// control that serves the field from its TRACON, not the field's own tower call; the
// frequencies a field marks primary before its secondaries; the CTAF FRQ.csv names, else a
// towered field's tower.
struct AirportFrequencies {
  const char* ident;
  const char* approach;  // primaryApchName
  float approachMhz, tower0, tower1, ground0, atis0, clearance0, ctaf;
  const char* why;
};

void PrintTo(const AirportFrequencies& c, std::ostream* os) { *os << c.ident; }

class NasrAirportPage : public NasrBuild,
                        public ::testing::WithParamInterface<AirportFrequencies> {};

TEST_P(NasrAirportPage, ShowsTheSubscriptionsFrequencies) {
  const AirportFrequencies& c = GetParam();
  const float ctaf = airport(c.ident).airport.ctaf;
  InDir in(out_);
  aerodata::FrequencyRecord f;
  ASSERT_TRUE(aerodata::findFrequencies(c.ident, f).found) << c.ident;
  EXPECT_EQ(f.primaryApchName, c.approach) << c.why;
  EXPECT_FLOAT_EQ(f.primaryApchFreq, c.approachMhz) << c.why;
  EXPECT_FLOAT_EQ(f.tower[0], c.tower0) << c.why;
  EXPECT_FLOAT_EQ(f.tower[1], c.tower1) << c.why;
  EXPECT_FLOAT_EQ(f.ground[0], c.ground0) << c.why;
  EXPECT_FLOAT_EQ(f.atis[0], c.atis0) << c.why;
  EXPECT_FLOAT_EQ(f.clearance[0], c.clearance0) << c.why;
  EXPECT_FLOAT_EQ(ctaf, c.ctaf) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    RealRows, NasrAirportPage,
    ::testing::Values(
        AirportFrequencies{"KBFI", "SEATTLE", 119.2f, 118.3f, 120.6f, 121.9f, 127.75f, 132.4f,
                           118.3f, "S46's APCH/P DEP/P; no CTAF row: the first LCL/P"},
        AirportFrequencies{"KPAE", "SEATTLE", 128.5f, 120.2f, 132.95f, 121.8f, 128.65f, 127.175f,
                           132.95f,
                           "its CTAF row, not the tower's 120.2; OLYMPIA STAR no approach"},
        AirportFrequencies{"KRNT", "SEATTLE", 119.2f, 124.7f, 0.0f, 121.6f, 126.95f, 0.0f, 124.7f,
                           "\"APCH/P DE/P\"; the ASOS is no ATIS of its own"},
        AirportFrequencies{"S43", "SEATTLE", 128.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 123.0f,
                           "no tower: the approach from S46 and its CTAF"},
        AirportFrequencies{"KRVS", "", 0.0f, 120.3f, 119.2f, 121.7f, 126.5f, 124.5f, 120.3f,
                           "LCL/P leads though LCL/S is listed first; \"CD PRE TAXI CLNC\""},
        AirportFrequencies{"KRYN", "", 0.0f, 125.8f, 120.35f, 118.2f, 133.35f, 0.0f, 125.8f,
                           "its approach only on UHF 273.6, left out"},
        AirportFrequencies{"4R3", "HOUSTON ARTCC", 127.65f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                           "approach service through the centre's RCAG, the remark naming it"}),
    namedAsPrinted);

TEST_F(NasrBuild, TheIdentsAndServicesOfTheFields) {
  // The ICAO ident where there is one, else the FAA's.
  InDir in(out_);
  for (const char* ident : {"KSFO", "KOAK", "KPAO", "KSQL", "KHAF", "O27", "KBFI", "S43", "4R3"})
    EXPECT_TRUE(aerodata::airportExists(ident).found) << ident;
  for (const char* ident : {"SFO", "PAO", "BFI"})
    EXPECT_FALSE(aerodata::airportExists(ident).found) << ident;

  // A CTAF beats the UNICOM listed before it; a helipad is no runway; fuels, repair, no tower.
  aerodata::LoadedAirport haf;
  ASSERT_TRUE(aerodata::findAirport("KHAF", haf).found);
  EXPECT_FLOAT_EQ(haf.airport.ctaf, 122.725f);
  EXPECT_EQ(haf.runways.count, 1);
  EXPECT_EQ(aerodata::fuelsText(haf.airport.services, haf.airport.jetFuels), "80 100LL JET-A1+ ");
  EXPECT_STREQ(aerodata::airframeRepairText(haf.airport.usage), "NONE ");
  EXPECT_STREQ(aerodata::engineRepairText(haf.airport.services), "MINOR");
  EXPECT_STREQ(aerodata::towerText(haf.airport.services), "N");
  aerodata::FrequencyRecord none;
  EXPECT_FALSE(aerodata::findFrequencies("KHAF", none).found);  // CTAF and UNICOM only

  // A towered field's CTAF: its primary tower frequency, listed after a secondary and a UNICOM.
  EXPECT_FLOAT_EQ(airport("KSQL").airport.ctaf, 119.0f);

  aerodata::LoadedAirport o27;
  ASSERT_TRUE(aerodata::findAirport("O27", o27).found);
  EXPECT_FLOAT_EQ(o27.airport.ctaf, 122.8f);
  EXPECT_EQ(o27.runways.entries[0].lights, "YES");  // NSTD lights: present
}

TEST_F(NasrBuild, TheSubscriptionsVariationWhenItIsOfTheModelsEpochOrLater) {
  EXPECT_EQ(airport("KPAO").airport.magVar, -14);  // 14 E of 2025: the subscription's
  EXPECT_EQ(airport("KSQL").airport.magVar, -13);  // 14 E of 2010: the model's
}

// Real NAV_BASE.csv rows (cycle 2023-12-28): the class of a VOR from its ALT_CODE, of an NDB
// from NDB_CLASS_CODE's leading code, the state from STATE_CODE.
struct NavaidCase {
  const char* ident;
  const char* type;
  char navClass;
  float frequency;
  const char* state;
  const char* why;
};

void PrintTo(const NavaidCase& c, std::ostream* os) { *os << c.ident; }

class NasrNavaids : public NasrBuild, public ::testing::WithParamInterface<NavaidCase> {};

TEST_P(NasrNavaids, ClassFrequencyAndState) {
  const NavaidCase& c = GetParam();
  aerodata::NavaidRecord n = navaid(c.ident);
  EXPECT_EQ(n.navType, c.type) << c.why;
  EXPECT_EQ(n.navClass, c.navClass) << c.why;
  EXPECT_FLOAT_EQ(n.frequency, c.frequency) << c.why;
  EXPECT_EQ(n.state, c.state) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    RealRows, NasrNavaids,
    ::testing::Values(
        NavaidCase{"RYN", "NDB   ", 'L', 338.0f, "AZ", "\"HW\": an H-class NDB, 50 nm"},
        NavaidCase{"AA", "NDB   ", 'L', 365.0f, "ND",
                   "\"HW/LOM\": KENIE, an H that is a locator too"},
        NavaidCase{"SB", "NDB   ", 'L', 397.0f, "CA", "\"HW\""},
        NavaidCase{"BVS", "NDB   ", 'T', 240.0f, "WA", "\"MHW\": 25 nm"},
        NavaidCase{"AW", "NDB   ", 'T', 382.0f, "WA", "\"LOMW\": a compass locator"},
        NavaidCase{"TU", "NDB   ", 'T', 338.0f, "OK", "\"LOMW\""},
        NavaidCase{"SFO", "VORDME", 'L', 115.8f, "CA", "VL; the VOR, not the VOT of its ident"},
        NavaidCase{"OSI", "VORDME", 'L', 113.9f, "CA", "VL"},
        NavaidCase{"OAK", "VORDME", 'H', 116.8f, "CA", "VH"},
        NavaidCase{"PYE", "VORDME", 'H', 113.7f, "CA", "VH"},
        NavaidCase{"TUL", "VORTAC", 'H', 114.4f, "OK", "H"},
        NavaidCase{"RZC", "VORTAC", 'H', 116.4f, "AR",
                   "Arkansas, though the fixture's nearest airports are Oklahoma's"}),
    namedAsPrinted);

TEST_F(NasrBuild, NavaidsLeftOutAndTheirVariationTheModels) {
  EXPECT_EQ(navaid("SFO").magVar, -13);  // not the subscription's 17 E of 1975
  EXPECT_EQ(navaidsOffTheModel(out_), std::vector<std::string>{});
  InDir in(out_);
  EXPECT_EQ(aerodata::findIdent("IHS", "nav.idx").offset, -1);  // SHUTDOWN
}

TEST_F(NasrBuild, FixTypesAndTheAirwaysFromTheirFixSequences) {
  EXPECT_EQ(intersection("BRINY").fixType, "W ");  // a waypoint, straight on V25
  EXPECT_EQ(intersection("CROIT").fixType, "R ");
  EXPECT_EQ(intersection("MENLO").fixType, "W ");  // on no victor airway
  EXPECT_EQ(intersection("BRINY").description.substr(0, 5), "SFO R");
  // Radials by the station's declination, the subscription's 17 E, as charted: the model's
  // 13 E would make these R034 and R096.
  EXPECT_EQ(intersection("MENLO").description, "OSI R038/7");
  EXPECT_EQ(intersection("PORTE").description, "OSI R100/12");
  {
    InDir in(out_);
    EXPECT_EQ(aerodata::findIdent("BLANK", "intx.idx").offset, -1);  // no coordinates
  }
  // South to north; BRINY passed straight through; NOWHR, in no file, ends V25 at PYE.
  EXPECT_EQ(airwayFixes("low.dat", "V025"),
            (std::vector<std::string>{"SFO:Y", "BRINY:0", "PYE:Y"}));
  // In POINT_SEQ order whatever the file's; the gap after OAK leaves two pieces, stored on.
  EXPECT_EQ(airwayFixes("low.dat", "V027"),
            (std::vector<std::string>{"PORTE:Y", "SFO:Y", "OAK:Y", "CROIT:Y", "PYE:Y"}));
  EXPECT_TRUE(airwayFixes("low.dat", "V438").empty());  // Alaska's
  EXPECT_EQ(readFile(out_ / "jet.dat"), "");
  // Every airway fix resolves.
  InDir in(out_);
  std::istringstream lines(readFile("low.dat"));
  std::string name, fix, flag;
  float lat, lon;
  while (lines >> name >> fix >> lat >> lon >> flag)
    EXPECT_GE(aerodata::findIdent(fix, fix.size() <= 3 ? "nav.idx" : "intx.idx").offset, 0)
        << name << " " << fix;
}

TEST_F(NasrBuild, TheDataCycleIsTheSubscriptionsEffectiveDate) {
  EXPECT_EQ(readFile(out_ / common::kDataCycleFile), "2026-10-01 FAA NASR\n");
  InDir in(out_);
  auto cycle = common::readDataCycle();
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->effectiveDate(), "2026-10-01");
  EXPECT_EQ(cycle->source, "FAA NASR");
  // What a pilot reads: every program's --version in a folder of the built data.
  for (const char* program : {"plandesk", "routegen", "mapdeck"}) {
    ProgramRun run = runProgram(program, {"--version"});
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_NE(run.out.find("data cycle: 2026-10-01 FAA NASR\n"), std::string::npos)
        << program << ": " << run.out;
  }
}

// The databases built from a subscription given as it is downloaded, byte for byte those of
// the fixture's folder.
void expectTheFixturesDatabases(const std::string& subscription, const fs::path& built) {
  fs::remove_all("out");
  ProgramRun run =
      runProgram("databuild", {"--nasr", subscription, "out", "--wmm", fixturePath("wmm-2025.json"),
                               "--date", kFixtureModelDate});
  ASSERT_EQ(run.status, 0) << subscription << ": " << run.err;
  for (const char* file : {"apt.idx", "apt.dat", "rwy.dat", "freq.idx", "freq.dat", "nav.idx",
                           "nav.dat", "intx.idx", "intx.dat", "low.idx", "low.dat", "cycle.txt"})
    EXPECT_EQ(readFile(fs::path("out") / file), readFile(built / file))
        << subscription << ": " << file;
}

// The FAA's per-group zips of the groups read, as the subscription page names them.
const std::pair<const char*, std::vector<std::string>> kGroupZips[] = {
    {"01_Oct_2026_APT_CSV.zip", {"APT_BASE.csv", "APT_RWY.csv", "APT_RWY_END.csv"}},
    {"01_Oct_2026_FRQ_CSV.zip", {"FRQ.csv"}},
    {"01_Oct_2026_NAV_CSV.zip", {"NAV_BASE.csv"}},
    {"01_Oct_2026_FIX_CSV.zip", {"FIX_BASE.csv"}},
    {"01_Oct_2026_AWY_CSV.zip", {"AWY_SEG_ALT.csv"}},
};

TEST_F(NasrBuild, TheFaasZipWithItsCsvZipInsideBuildsTheSame) {
  ScratchDir dir("databuild-nasr-zip-");
  ASSERT_TRUE(writeZip("csv.zip", fixtureMembers("")));
  ASSERT_TRUE(writeZip("28DaySubscription_Effective_2026-10-01.zip",
                       {{"README.txt", "AIS subscriber files\n", ""},
                        {"CSV_Data/01_Oct_2026_CSV.zip", ScratchDir::read("csv.zip"), ""}}));
  expectTheFixturesDatabases("28DaySubscription_Effective_2026-10-01.zip", out_);
}

// A folder of the five group zips, with the zips of every other group the page offers beside
// them (more zips than a subscription holds), builds as the whole subscription does.
TEST_F(NasrBuild, AFolderOfTheFaasGroupZipsBuildsTheSame) {
  ScratchDir dir("databuild-nasr-groups-");
  fs::create_directories("groups");
  for (const auto& [zip, files] : kGroupZips)
    ASSERT_TRUE(writeZip("groups/" + std::string(zip), fixtureMembers("", files)));
  for (const char* other : {"ARB", "ATC", "AWOS", "CDR", "COM", "DP", "FSS", "HPF", "ILS", "LID",
                            "MAA", "MTR", "PFR", "PJA", "STAR", "WXL", "MIL_OPS"})
    ASSERT_TRUE(
        writeZip("groups/01_Oct_2026_" + std::string(other) + "_CSV.zip",
                 {{std::string(other) + "_BASE.csv", "\"EFF_DATE\"\n\"2026/10/01\"\n", ""}}));
  expectTheFixturesDatabases("groups", out_);

  // Each zip's files in a folder of their own are gathered as well.
  fs::remove_all("groups");
  fs::create_directories("groups");
  for (const auto& [zip, files] : kGroupZips)
    ASSERT_TRUE(writeZip("groups/" + std::string(zip),
                         fixtureMembers(fs::path(zip).stem().string() + "/", files)));
  expectTheFixturesDatabases("groups", out_);
}

// A group missing from the folder is named with the folder given, not the temporary one.
TEST(NasrUnpacking, AFolderWithoutTheFrequencyGroupNamesTheFolder) {
  ScratchDir dir("databuild-nasr-nofrq-");
  fs::create_directories("tmp");
  fs::create_directories("groups");
  for (const auto& [zip, files] : kGroupZips)
    if (std::string(zip).find("_FRQ_") == std::string::npos)
      ASSERT_TRUE(writeZip("groups/" + std::string(zip), fixtureMembers("", files)));
  TempDirIs tmp("tmp");
  ProgramRun run =
      runProgram("databuild", {"--nasr", "groups", "out", "--wmm", fixturePath("wmm-2025.json")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no FRQ.csv in groups\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(fs::absolute("tmp").string()), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("level"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty("tmp"));
  EXPECT_FALSE(fs::exists("out"));
}

// The hand-written odd records of data/fixtures/nasr-odd, each file's records after the
// fixture's: a name with quotes and a comma, blank coordinates, a heliport, a closed field.
TEST(NasrOddRecords, AreReadAsTheRulesSay) {
  ScratchDir dir("databuild-nasr-odd-");
  fs::create_directories("sub");
  for (const auto& entry : fs::directory_iterator(fixturePath("nasr"))) {
    const std::string name = entry.path().filename().string();
    std::string text = readFile(entry.path());
    const fs::path odd = fs::path(fixturePath("nasr-odd")) / name;
    if (fs::exists(odd)) {
      const std::string records = readFile(odd);
      text += records.substr(records.find('\n') + 1);
    }
    std::ofstream(fs::path("sub") / name, std::ios::binary) << text;
  }
  ProgramRun run = runProgram(
      "databuild",
      {"--nasr", "sub", "out", "--wmm", fixturePath("wmm-2025.json"), "--date", kFixtureModelDate});
  ASSERT_EQ(run.status, 0) << run.err;
  InDir in("out");
  for (const char* ident : {"CA97", "CA98"})  // a heliport, a closed airport
    EXPECT_FALSE(aerodata::airportExists(ident).found) << ident;

  // A private field with quotes and a comma in its name and a runway without coordinates.
  aerodata::LoadedAirport p;
  ASSERT_TRUE(aerodata::findAirport("CA99", p).found);
  EXPECT_EQ(p.airport.name, "\"BUCKEYE\" RANCH, PRIVATE");
  EXPECT_STREQ(aerodata::ownershipText(p.airport.usage), "PRIVATE");
  EXPECT_STREQ(aerodata::useText(p.airport.usage), "PRIVATE");
  EXPECT_EQ(p.airport.fss, "OAK");
  ASSERT_EQ(p.runways.count, 1);
  EXPECT_EQ(p.runways.entries[0].runwayIdent, "16/34");
  EXPECT_EQ(p.runways.entries[0].length, 1800);  // the file's length: its ends have no coordinates
  EXPECT_EQ(p.runways.entries[0].surface, "TURF");
  EXPECT_EQ(p.runways.entries[0].lights, "NONE");

  // Blank reference coordinates: the runway's midpoint.
  aerodata::LoadedAirport blank;
  ASSERT_TRUE(aerodata::findAirport("CA96", blank).found);
  EXPECT_NEAR(blank.airport.latitude, 37.4315, 1e-4);
  EXPECT_NEAR(blank.airport.longitude, 121.978, 1e-4);
  EXPECT_EQ(blank.runways.entries[0].surface, "GRAVEL");
}

// A copy of the fixture with one file left out or one column renamed.
void copyFixture(const fs::path& to, const std::string& without, const std::string& column) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(fixturePath("nasr"))) {
    std::string name = entry.path().filename().string();
    if (name == without) continue;
    std::string text = readFile(entry.path());
    if (!column.empty() && name == without.substr(without.find(':') + 1)) {
      std::size_t at = text.find(column);
      if (at != std::string::npos) text.replace(at, column.size(), "X_" + column);
    }
    std::ofstream(to / name, std::ios::binary) << text;
  }
}

TEST(NasrRefusal, AMissingFileOrColumnIsNamedAndTheOutputIsUnchanged) {
  struct Case {
    const char* without;  // a file left out, or "column:FILE"
    const char* column;   // renamed in that file
    const char* message;
  } cases[] = {
      {"APT_BASE.csv", "", "no APT_BASE.csv in "},
      {"FRQ.csv", "", "no FRQ.csv in "},
      {"AWY_SEG_ALT.csv", "", "no AWY_SEG_ALT.csv in "},
      {"column:APT_BASE.csv", "FUEL_TYPES", "APT_BASE.csv: no column FUEL_TYPES"},
      {"column:APT_RWY_END.csv", "RWY_END_ID", "APT_RWY_END.csv: no column RWY_END_ID"},
      {"column:NAV_BASE.csv", "ALT_CODE", "NAV_BASE.csv: no column ALT_CODE"},
      {"column:AWY_SEG_ALT.csv", "POINT_SEQ", "AWY_SEG_ALT.csv: no column POINT_SEQ"},
  };
  ScratchDir dir("databuild-nasr-refused-");
  fs::create_directories("out");
  ScratchDir::write("out/apt.idx", "the old index\r\n");
  ScratchDir::write("out/cycle.txt", "2013-09-19 FlightGear 2013.10\n");
  for (const Case& c : cases) {
    fs::remove_all("sub");
    copyFixture("sub", c.without, c.column);
    ProgramRun run =
        runProgram("databuild", {"--nasr", "sub", "out", "--wmm", fixturePath("wmm-2025.json")});
    EXPECT_EQ(run.status, 1) << c.without;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.without << ": " << run.err;
    EXPECT_EQ(ScratchDir::read("out/apt.idx"), "the old index\r\n") << c.without;
    EXPECT_EQ(ScratchDir::read("out/cycle.txt"), "2013-09-19 FlightGear 2013.10\n") << c.without;
    EXPECT_EQ(std::distance(fs::directory_iterator("out"), fs::directory_iterator()), 2)
        << c.without;
  }
  // A file that is not strict CSV is named with its line.
  fs::remove_all("sub");
  copyFixture("sub", "", "");
  std::ofstream("sub/FIX_BASE.csv", std::ios::app) << "\"2026/10/01\",\"OPEN,K2\n";
  ProgramRun run =
      runProgram("databuild", {"--nasr", "sub", "out", "--wmm", fixturePath("wmm-2025.json")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("FIX_BASE.csv: line 22: a quoted field is not closed"), std::string::npos)
      << run.err;
  EXPECT_EQ(ScratchDir::read("out/apt.idx"), "the old index\r\n");
}

TEST(NasrRefusal, AnIncompleteCommandLineIsTheUsage) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--nasr"},
                                             {"--nasr", "sub"},
                                             {"--nasr", "sub", "out"},
                                             {"--nasr", "sub", "out", "--apt", "x"}}) {
    ProgramRun run = runProgram("databuild", args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("databuild --nasr ZIP_OR_FOLDER DIR [--wmm FILE]"), std::string::npos);
  }
}

// Without --wmm the model comes from the data directories (here NAVSUITE_DATA); with none
// there the build is refused before anything is read or written.
TEST(NasrRefusal, WithoutWmmTheModelIsTheDataDirectorysOrTheBuildIsRefused) {
  ScratchDir dir;
  ProgramRun none = runProgram("databuild", {"--nasr", fixturePath("nasr"), "out"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no wmm-2025.json in the data directories"), std::string::npos)
      << none.err;
  EXPECT_FALSE(std::filesystem::exists("out"));

  std::filesystem::create_directory("model");
  std::filesystem::copy_file(fixturePath("wmm-2025.json"), "model/wmm-2025.json");
  ::setenv("NAVSUITE_DATA", "model", 1);
  ProgramRun installed =
      runProgram("databuild", {"--nasr", fixturePath("nasr"), "out", "--date", kFixtureModelDate});
  ::unsetenv("NAVSUITE_DATA");
  ASSERT_EQ(installed.status, 0) << installed.err;
  EXPECT_TRUE(std::filesystem::exists("out/apt.idx"));
  EXPECT_TRUE(std::filesystem::exists("out/cycle.txt"));
}

// A zip's members are unpacked into a temporary folder (TMPDIR here): what is refused leaves
// nothing there, and the message names the zip, never that folder.
TEST(NasrUnpacking, AZipRefusedNamesItsMemberAndLeavesNothingInTheTemporaryFolder) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      // A member whose central directory says 6 GB (as a 6 MB zip of zeros does).
      {"zeros", "zeros.zip: APT_BASE.csv: unpacks to more than 1024 MB, not a subscription"},
      // A link named FRQ.csv is not followed to the file it names.
      {"link", "link.zip: FRQ.csv is a symbolic link, not a file"},
      {"without", "no FRQ.csv in without.zip"},
  };
  ScratchDir dir("databuild-nasr-unpack-");
  fs::create_directories("tmp");
  writeZipDeclaring("zeros.zip", "APT_BASE.csv", "", std::uint64_t{6} << 30);
  std::vector<ZipMember> members =
      fixtureMembers("", {"APT_BASE.csv", "APT_RWY.csv", "APT_RWY_END.csv", "NAV_BASE.csv",
                          "FIX_BASE.csv", "AWY_SEG_ALT.csv"});
  ASSERT_TRUE(writeZip("without.zip", members));
  members.push_back({"FRQ.csv", "", "/etc/passwd"});
  ASSERT_TRUE(writeZip("link.zip", members));
  TempDirIs tmp("tmp");
  for (const Case& c : cases) {
    ProgramRun run = runProgram("databuild", {"--nasr", std::string(c.name) + ".zip", "out",
                                              "--wmm", fixturePath("wmm-2025.json")});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.err.find(fs::absolute("tmp").string()), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty("tmp")) << c.name;
    EXPECT_FALSE(fs::exists("out")) << c.name;
  }
}

// The children of every thread of a running process.
std::string childrenOf(pid_t pid) {
  std::string out;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
    out += readFile(task.path() / "children");
  return out;
}

// SIGTERM or SIGINT while a large member is being unpacked (or just after) ends the build,
// with no child process left and the temporary folder removed.
TEST(NasrUnpacking, ASignalWhileUnpackingLeavesNoFolderAndNoChild) {
  ScratchDir dir("databuild-nasr-term-");
  fs::create_directories("tmp");
  ASSERT_TRUE(
      writeZip("sub.zip", {{"APT_BASE.csv", std::string(std::size_t{768} << 20, '\0'), ""}}));
  TempDirIs tmp("tmp");
  std::string program = programPath("databuild"), wmm = fixturePath("wmm-2025.json");
  std::vector<std::string> args = {program, "--nasr", "sub.zip", "out", "--wmm", wmm};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Both signals as a terminal delivers them, whatever this process ignores.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  for (int sig : {SIGTERM, SIGINT}) {
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ), 0);
    // Until the member is being written.
    bool writing = false;
    for (int i = 0; i < 20000 && !writing; ++i) {
      std::error_code ec;
      for (fs::recursive_directory_iterator it("tmp", ec), end; !ec && it != end; it.increment(ec))
        writing = writing || (it->is_regular_file(ec) && it->file_size(ec) > 0);
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(writing) << sig;
    EXPECT_EQ(childrenOf(pid), "") << sig;
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << ": " << status;
    EXPECT_TRUE(fs::is_empty("tmp")) << sig;
    EXPECT_FALSE(fs::exists("out")) << sig;
  }
  posix_spawnattr_destroy(&attr);
}

// A FIFO where a file of the subscription is expected is named as one (and read never).
TEST(NasrUnpacking, AFifoInTheFolderIsNamedAsAFifo) {
  ScratchDir dir("databuild-nasr-fifo-");
  copyFixture("sub", "FRQ.csv", "");
  ASSERT_EQ(mkfifo("sub/FRQ.csv", 0644), 0);
  ProgramRun run =
      runProgram("databuild", {"--nasr", "sub", "out", "--wmm", fixturePath("wmm-2025.json")});
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("sub/FRQ.csv is a FIFO, not a file"), std::string::npos) << run.err;
}

}  // namespace
