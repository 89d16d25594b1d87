// The look-ups on fixture data that is not what the index expects: a data file cut short,
// and something other than a regular file under a database's name. Either is a named
// failure with the status of the file's "cannot open", never "not found" and never a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "aerodata/airport_file.h"
#include "aerodata/airway_file.h"
#include "aerodata/frequency_file.h"
#include "aerodata/ident_index.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

using namespace aerodata;
namespace fs = std::filesystem;

class DatabaseFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path out = dir.path() / "data";
    ASSERT_EQ(buildFixtureData(out.string()), "");
    fs::current_path(out);
  }

  // The idents of an index, in file order.
  static std::vector<std::string> idents(const std::string& index) {
    std::ifstream in(index, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      std::string ident;
      std::istringstream(line) >> ident;
      out.push_back(ident);
    }
    return out;
  }

  static void cutToHalf(const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); }

  ScratchDir dir;
};

// Every ident of the index either reads whole or names the cut file; some of each.
struct CutCount {
  int found = 0;
  int damaged = 0;
};

void count(CutCount& n, const Lookup& r, const std::string& message, int status,
           const std::string& ident) {
  if (r.found) {
    EXPECT_FALSE(r.fatal) << ident;
    ++n.found;
    return;
  }
  ASSERT_TRUE(r.fatal) << ident << " reads as not found";
  EXPECT_EQ(r.fatal->message, message) << ident;
  EXPECT_EQ(r.fatal->exitStatus, status) << ident;
  ++n.damaged;
}

TEST_F(DatabaseFaults, ACutAirportOrFrequencyFileIsNamedAsDamaged) {
  struct Case {
    const char* cut;
    const char* index;
    std::function<Lookup(const std::string&)> look;
    const char* message;
  } cases[] = {
      {"apt.dat", "apt.idx",
       [](const std::string& id) {
         LoadedAirport a;
         return findAirport(id, a);
       },
       "Database fault: apt.dat is damaged\n"},
      {"rwy.dat", "apt.idx",
       [](const std::string& id) {
         LoadedAirport a;
         return findAirport(id, a);
       },
       "Database fault: rwy.dat is damaged\n"},
      {"freq.dat", "freq.idx",
       [](const std::string& id) {
         FrequencyRecord f;
         return findFrequencies(id, f);
       },
       "Database fault: freq.dat is damaged\n"},
  };
  for (const Case& c : cases) {
    ScratchDir::write("saved", ScratchDir::read(c.cut));
    cutToHalf(c.cut);
    CutCount n;
    for (const std::string& ident : idents(c.index)) count(n, c.look(ident), c.message, 0, ident);
    EXPECT_GT(n.found, 0) << c.cut;
    EXPECT_GT(n.damaged, 0) << c.cut;
    fs::rename("saved", c.cut);
  }
}

TEST_F(DatabaseFaults, ACutFixFileIsNamedAsDamaged) {
  cutToHalf("nav.dat");
  cutToHalf("intx.dat");
  CutCount nav, chart, intx;
  for (const std::string& ident : idents("nav.idx")) {
    NavaidRecord n;
    count(nav, readNavaid(findIdent(ident, "nav.idx").offset, n),
          "Database fault: nav.dat is damaged", 255, ident);
    count(chart, findIdent(ident, n), "Database fault: nav.dat is damaged", 255, ident);
  }
  for (const std::string& ident : idents("intx.idx")) {
    IntersectionRecord x;
    count(intx, readIntersection(findIdent(ident, "intx.idx").offset, x),
          "Database fault: intx.dat is damaged", 255, ident);
  }
  for (const CutCount& n : {nav, chart, intx}) {
    EXPECT_GT(n.found, 0);
    EXPECT_GT(n.damaged, 0);
  }
}

TEST_F(DatabaseFaults, AnAirwayPastTheEndOfACutAirwayFileIsNamedAsDamaged) {
  cutToHalf("low.dat");
  int whole = 0, damaged = 0;
  for (const std::string& airway : idents("low.idx")) {
    const std::int32_t offset = findIdent(airway, "low.idx").offset;
    AirwayLines lines = readAirway(AirwayKind::Low, airway, offset);
    SegmentCheck check = checkAirwaySegment(AirwayKind::Low, airway, "A", "B", offset);
    Segment segment = airwaySegment(AirwayKind::Low, airway, "A", "B", offset);
    if (offset < static_cast<std::int32_t>(fs::file_size("low.dat"))) {
      EXPECT_FALSE(lines.fatal || check.fatal || segment.fatal) << airway;
      ++whole;
      continue;
    }
    for (const std::optional<Fatal>& fatal : {lines.fatal, check.fatal, segment.fatal}) {
      ASSERT_TRUE(fatal) << airway;
      EXPECT_EQ(fatal->message, "Database fault: low.dat is damaged");
      EXPECT_EQ(fatal->exitStatus, 255);
    }
    ++damaged;
  }
  EXPECT_GT(whole, 0);
  EXPECT_GT(damaged, 0);
}

// What may stand under a database's name instead of its file. None of them may block the
// open, read without end, or pass for an empty file.
struct Stand {
  const char* what;
  void (*make)(const char* name);
};

const Stand kStands[] = {
    {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); }},
    {"a link to /dev/zero", [](const char* name) { fs::create_symlink("/dev/zero", name); }},
    {"a directory", [](const char* name) { fs::create_directory(name); }},
};

std::optional<Fatal> airportFault() {
  LoadedAirport a;
  return findAirport("KFIX", a).fatal;
}
std::optional<Fatal> frequencyFault() {
  FrequencyRecord f;
  return findFrequencies("KFIX", f).fatal;
}
std::optional<Fatal> navaidFault() {
  NavaidRecord n;
  return readNavaid(0, n).fatal;
}
std::optional<Fatal> chartNavaidFault() {
  NavaidRecord n;
  return findIdent("FXB", n).fatal;
}
std::optional<Fatal> intersectionFault() {
  IntersectionRecord x;
  return readIntersection(0, x).fatal;
}
std::optional<Fatal> airwayCheckFault() {
  return checkAirwaySegment(AirwayKind::Low, "V002", "FXA", "FXB", 0).fatal;
}
std::optional<Fatal> airwaySegmentFault() {
  return airwaySegment(AirwayKind::Low, "V002", "FXA", "FXB", 0).fatal;
}
std::optional<Fatal> airwayLinesFault() { return readAirway(AirwayKind::Jet, "J008", 0).fatal; }

TEST_F(DatabaseFaults, NoRegularFileUnderADatabaseNameIsNamed) {
  struct Case {
    const char* file;
    std::optional<Fatal> (*look)();
    const char* message;
    int status;
  } cases[] = {
      {"apt.idx", airportFault, "apt.idx: not a regular file\n", 255},
      {"apt.dat", airportFault, "apt.dat: not a regular file\n", 0},
      {"rwy.dat", airportFault, "rwy.dat: not a regular file\n", 0},
      {"freq.idx", frequencyFault, "freq.idx: not a regular file\n", 255},
      {"freq.dat", frequencyFault, "freq.dat: not a regular file\n", 0},
      {"nav.idx", chartNavaidFault, "nav.idx: not a regular file\n", 255},
      {"nav.dat", navaidFault, "nav.dat: not a regular file", 255},
      {"nav.dat", chartNavaidFault, "nav.dat: not a regular file", 255},
      {"intx.dat", intersectionFault, "intx.dat: not a regular file", 255},
      {"low.dat", airwayCheckFault, "low.dat: not a regular file", 255},
      {"low.dat", airwaySegmentFault, "low.dat: not a regular file", 255},
      {"jet.dat", airwayLinesFault, "jet.dat: not a regular file", 255},
  };
  for (const Stand& stand : kStands) {
    for (const Case& c : cases) {
      fs::rename(c.file, "saved");
      stand.make(c.file);
      std::optional<Fatal> fatal = c.look();
      ASSERT_TRUE(fatal) << stand.what << " as " << c.file;
      EXPECT_EQ(fatal->message, c.message) << stand.what;
      EXPECT_EQ(fatal->exitStatus, c.status) << stand.what << " as " << c.file;
      fs::remove_all(c.file);
      fs::rename("saved", c.file);
    }
    for (const char* index :
         {"nav.idx", "intx.idx", "low.idx", "jet.idx"}) {  // the route builder's form
      fs::rename(index, "saved");
      stand.make(index);
      IdentLookup miss = findIdent("FXB", index);
      EXPECT_EQ(miss.offset, -1);
      ASSERT_TRUE(miss.fatal) << stand.what << " as " << index;
      EXPECT_EQ(miss.fatal->message, std::string(index) + ": not a regular file");
      EXPECT_EQ(miss.fatal->exitStatus, 255);
      fs::remove_all(index);
      fs::rename("saved", index);
    }
  }
}

}  // namespace
