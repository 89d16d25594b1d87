// routegen run from a Unix shell on the database built from the hand-written fixtures:
// V002 runs FXA WESTY CROSS STRAI FXB (WESTY and STRAI straight through, flag 0), V003
// crosses it at CROSS, and J008 runs FXA JETTY FXB.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "common/plan/work_files.h"
#include "tests/support/full_disk.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

using common::kRouteFile;
using common::parseWaypoint;
using common::Waypoint;

namespace {

namespace fs = std::filesystem;

class Routegen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    built_ = new TempDir("navsuite-routegen-");
    std::string error = buildFixtureData(data().string());
    ASSERT_EQ(error, "");
  }
  static void TearDownTestSuite() {
    delete built_;
    built_ = nullptr;
  }
  static fs::path data() { return built_->path() / "data"; }
  void SetUp() override {
    for (const auto& file : fs::directory_iterator(data()))
      fs::copy(file.path(), dir_.path() / file.path().filename());
  }

  ProgramRun routegen(std::vector<std::string> items) { return runProgram("routegen", items); }

  // Ident and navigation flag of every line of the route file.
  std::vector<std::string> route() {
    std::vector<std::string> points;
    std::string bytes = ScratchDir::read(kRouteFile);
    size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
      std::string line = bytes.substr(start, end - start);
      Waypoint w;
      EXPECT_TRUE(parseWaypoint(line, w)) << line;
      points.push_back(w.ident + ":" + w.navFlag);
      start = end + 2;
    }
    EXPECT_EQ(start, bytes.size());
    return points;
  }

  static TempDir* built_;
  ScratchDir dir_;
};
TempDir* Routegen::built_ = nullptr;

using Points = std::vector<std::string>;

TEST_F(Routegen, AirwaysExpandInFlightOrderBothWays) {
  struct Case {
    std::vector<std::string> items;
    Points points;
  } cases[] = {
      {{"FXA", "V2", "FXB"}, {"FXA:Y", "WESTY:0", "CROSS:Y", "STRAI:0", "FXB:Y"}},
      {{"fxb", "v2", "fxa"},
       {"FXB:Y", "STRAI:0", "CROSS:Y", "WESTY:0", "FXA:Y"}},  // lower case, reversed
      {{"FXA", "V002", "STRAI"}, {"FXA:Y", "WESTY:0", "CROSS:Y", "STRAI:Y"}},  // typed: Y
      {{"FXA", "V2", "CROSS", "V3", "FXC"}, {"FXA:Y", "WESTY:0", "CROSS:Y", "FXC:Y"}},
      {{"FXA", "J8", "FXB"}, {"FXA:Y", "JETTY:Y", "FXB:Y"}},
      {{"FXA", "", "SFO", "CROSS"}, {"FXA:Y", "SFO:Y", "CROSS:Y"}},  // empty words are no items
      {{}, {}},                                                      // a direct flight
  };
  for (const Case& c : cases) {
    ProgramRun run = routegen(c.items);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(route(), c.points);
  }
}

TEST_F(Routegen, LinesCarryTheDatabaseRecords) {
  ASSERT_EQ(routegen({"FXA", "V2", "CROSS"}).status, 0);
  std::string bytes = ScratchDir::read(kRouteFile);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            "FXA   37.6000 122.1000 Y 115.80 FIXTURE ALPHA       CA VORTAC H -13")
      << "the model's variation at FXA, not its station declination of 15 E";
  EXPECT_NE(bytes.find("WESTY 37.6000 121.5000 0 R "), std::string::npos);
}

TEST_F(Routegen, RefusedRoutingsSayWhyAndLeaveAnEmptyFile) {
  struct Case {
    std::vector<std::string> items;
    std::string messages;
  } cases[] = {
      {{"KSFO", "V2", "FXB"}, "KSFO Invalid Routing Data\n"},  // an airport is no routing item
      {{"FXA", "ZZZZZ", "QQ", "V99", "J1"},
       "ZZZZZ Invalid Routing Data\nQQ Invalid Routing Data\n"
       "V099 Invalid Routing Data\nJ001 Invalid Routing Data\n"},
      {{"FXA", "V2", "TOOLONGITEM"}, "TOOLONGITEM Invalid Routing Data\n"},
      {{"FXA", "V2", "FXC"}, "FXC not in V002\n"},
      {{"FXC", "V2", "FXA"}, "FXC not in V002\n"},
      {{"FXA", "V2", "V3", "FXC"}, "V003 not in V002\n"},  // the neighbour of an airway is a fix
      {{"V2", "FXB"}, " not in V002\n"},                   // nothing before the first airway
      {{"FXA", "V2"}, " not in V002\n"},
  };
  for (const Case& c : cases) {
    ScratchDir::write(kRouteFile, "old route\r\n");
    ProgramRun run = routegen(c.items);
    EXPECT_EQ(run.status, 255) << c.messages;
    EXPECT_EQ(run.err, c.messages);
    EXPECT_EQ(ScratchDir::read(kRouteFile), "") << c.messages;
  }
}

TEST_F(Routegen, At150WaypointsTheRouteIsRefused) {
  // FXA, then each "V2 FXB" or "V2 FXA" adds the three fixes between and the far end.
  std::vector<std::string> items{"FXA"};
  for (int i = 0; i < 37; ++i) {
    items.push_back("V2");
    items.push_back(i % 2 ? "FXA" : "FXB");
  }
  ProgramRun run = routegen(items);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(route().size(), 149u);

  const std::string tooMany = "More than 150 waypoints, Please shorten your routing!\n";
  items.push_back("SFO");  // the 150th
  run = routegen(items);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, tooMany);
  EXPECT_EQ(ScratchDir::read(kRouteFile), "");

  items.back() = "V2";  // an airway segment that would pass the limit
  items.push_back("FXB");
  run = routegen(items);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, tooMany);
}

// On a full disk the route is whole or empty, never part of one, and a route that cannot be
// written is said as such.
TEST_F(Routegen, OnAFullDiskTheRouteIsWholeOrEmpty) {
  std::vector<std::string> longest{"FXA"};  // 149 waypoints: more than a block of text
  for (int i = 0; i < 37; ++i) {
    longest.push_back("V2");
    longest.push_back(i % 2 ? "FXA" : "FXB");
  }
  const std::string unwritten = "UNABLE TO WRITE ROUTE$$$.$$$\n";
  struct Case {
    const char* what;
    std::vector<std::string> items;
    const char* oldRoute;  // nullptr: none
    std::size_t room;
    int status;
    std::string messages;
    size_t waypoints;  // in the route file afterwards
  } cases[] = {
      {"no room", {"FXA", "V2", "FXB"}, nullptr, 0, 255, unwritten, 0},
      {"room for part of the route", longest, nullptr, 4096, 255, unwritten, 0},
      {"a refused routing still empties the old route",
       {"FXA", "V2", "FXC"},
       "old route\r\n",
       0,
       255,
       "FXC not in V002\n",
       0},
      {"a direct flight needs no room", {}, "old route\r\n", 0, 0, "", 0},
      {"room for the route", {"FXA", "V2", "FXB"}, nullptr, 64 * 1024, 0, "", 5},
  };
  for (const Case& c : cases) {
    fs::remove(kRouteFile);
    if (c.oldRoute != nullptr) ScratchDir::write(kRouteFile, c.oldRoute);
    FullDisk disk(dir_.path());
    std::set<std::string> names = disk.names();
    names.insert(kRouteFile);
    ASSERT_TRUE(disk.leaveRoom(c.room)) << c.what;
    ProgramRun run = routegen(c.items);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.err, c.messages) << c.what;
    EXPECT_EQ(route().size(), c.waypoints) << c.what;
    EXPECT_EQ(disk.names(), names) << c.what;
  }
}

TEST_F(Routegen, MissingFilesAndDatabaseFaults) {
  fs::remove("low.dat");
  ProgramRun run = routegen({"FXA", "V2", "FXB"});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Unable to open file for V002 (low.dat: No such file or directory)\n");

  fs::remove("nav.idx");
  run = routegen({"FXA"});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Can't open nav.idx, err=2\n");
}

TEST_F(Routegen, AnAirwayFixMissingFromTheFixFilesIsADatabaseFault) {
  // Drop STRAI from the intersection index: the airway still names it.
  std::string index = ScratchDir::read("intx.idx"), kept;
  size_t start = 0, end;
  while ((end = index.find('\n', start)) != std::string::npos) {
    std::string line = index.substr(start, end - start + 1);
    if (line.rfind("STRAI", 0) != 0) kept += line;
    start = end + 1;
  }
  ScratchDir::write("intx.idx", kept);
  ProgramRun run = routegen({"FXA", "V2", "FXB"});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Database fault: STRAI is not in intx.idx\n");
  EXPECT_EQ(ScratchDir::read(kRouteFile), "");
}

TEST_F(Routegen, ACutNavaidFileIsNamedAsDamaged) {
  // Every navaid in the routing: the last record of "nav.dat" lost its final byte.
  std::vector<std::string> items;
  std::string index = ScratchDir::read("nav.idx");
  for (size_t start = 0; start < index.size(); start = index.find('\n', start) + 1) {
    items.push_back(index.substr(start, index.find(' ', start) - start));
    if (index.find('\n', start) == std::string::npos) break;
  }
  ASSERT_GT(items.size(), 1u);
  ASSERT_EQ(routegen(items).status, 0);
  fs::resize_file("nav.dat", fs::file_size("nav.dat") - 1);
  ProgramRun run = routegen(items);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Database fault: nav.dat is damaged\n");
  EXPECT_EQ(ScratchDir::read(kRouteFile), "");
}

TEST_F(Routegen, ADatabaseNameThatIsNoRegularFileEndsItAtOnce) {
  for (const char* file : {"nav.idx", "nav.dat", "low.dat"}) {
    fs::rename(file, "saved");
    ASSERT_EQ(mkfifo(file, 0600), 0);
    ProgramRun run = runProgram("routegen", {"FXA", "V2", "FXB"}, "", 5000);
    EXPECT_FALSE(run.timedOut) << file;
    EXPECT_EQ(run.status, 255) << file;
    EXPECT_EQ(run.err, std::string(file) + ": not a regular file\n");
    fs::remove(file);
    fs::rename("saved", file);
  }
}

}  // namespace
