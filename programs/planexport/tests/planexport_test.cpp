// planexport from a Unix shell on plans written here: the files pass their published
// schemas, real readers (gpsbabel, xmllint) read back every point in order with its name,
// kind and position, texts that are markup arrive as written, and a missing or damaged plan
// is refused with status 255, naming what is wrong, with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/plan/work_files.h"
#include "planexport/tests/read_back.h"
#include "tests/support/plan_fixtures.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;
using common::Endpoint;
using common::Waypoint;
using common::WaypointForm;
using read_back::gpsbabelRoute;
using read_back::local;
using read_back::ReadPoint;
using read_back::schemaCheck;
using read_back::xpathTexts;

namespace {

Waypoint intersection(const char* ident, float lat, float lon, const char* description) {
  Waypoint w;
  w.form = WaypointForm::Intersection;
  w.ident = ident;
  w.latitude = lat;
  w.longitude = lon;
  w.fixType = "R ";
  w.description = description;
  return w;
}

Waypoint navaid(const char* ident, float lat, float lon, const char* name, const char* type) {
  Waypoint w = laxVortac();
  w.ident = ident;
  w.latitude = lat;
  w.longitude = lon;
  w.name = name;
  w.navType = type;
  return w;
}

// KLAX to an airport whose name is markup, over a VORTAC, a fix, an NDB, a TACAN whose name
// holds an ampersand and a letter beyond ASCII, and a fix just west of Greenwich.
struct Plan {
  Endpoint origin = klaxAirport();
  Endpoint destination;
  std::vector<Waypoint> waypoints;
  Plan() {
    destination = klaxAirport();
    destination.ident = "KXYZ";
    destination.name = "<B&B> \"O'NEIL\" FIELD";
    destination.city = "SOMEWHERE";
    destination.latitude = 33.0001f;
    destination.longitude = 117.5f;
    waypoints = {laxVortac(), intersection("JAMES", 33.7512f, 118.3011f, "LAX R136/12"),
                 navaid("ABC", 33.5f, 118.1234f, "ALPHA BRAVO        ", "NDB   "),
                 navaid("TCN", 33.4f, 117.9999f, "CAF\x82 & CO          ", "TACAN "),
                 intersection("ZEROW", 33.2f, 0.0001f, "GREENWICH")};
  }
  void write() const {
    std::string error;
    ASSERT_TRUE(common::writeEndpointFile(origin, destination, error)) << error;
    std::string lines;
    for (const Waypoint& w : waypoints) lines += common::formatWaypoint(w) + "\r\n";
    ScratchDir::write("route$$$.$$$", lines);
  }
};

class PlanExport : public ::testing::Test {
 protected:
  void SetUp() override { plan_.write(); }
  Plan plan_;
  ScratchDir dir_{"planexport-"};
};

TEST_F(PlanExport, GpsbabelReadsEveryPointBackInOrderWithNameAndPosition) {
  const ProgramRun run = runProgram("planexport", {"gpx"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(schemaCheck("KLAX-KXYZ.gpx", "gpx.xsd"), "valid");
  const std::vector<ReadPoint> read = gpsbabelRoute("KLAX-KXYZ.gpx");
  ASSERT_EQ(read.size(), 7u);
  std::vector<std::pair<std::string, std::pair<float, float>>> expected;
  expected.push_back({"KLAX", {plan_.origin.latitude, plan_.origin.longitude}});
  for (const Waypoint& w : plan_.waypoints)
    expected.push_back({w.ident, {w.latitude, w.longitude}});
  expected.push_back({"KXYZ", {plan_.destination.latitude, plan_.destination.longitude}});
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].name, expected[i].first) << i;
    EXPECT_NEAR(read[i].latitude, expected[i].second.first, 1e-5) << read[i].name;
    // West positive in the plan, east positive in the file.
    EXPECT_NEAR(read[i].longitude, -expected[i].second.second, 1e-5) << read[i].name;
  }
  // Markup in a text arrives as it was written.
  EXPECT_EQ(read[6].notes, "<B&B> \"O'NEIL\" FIELD, SOMEWHERE CA");
  // Code page 437 as UTF-8: the e acute of byte 0x82.
  EXPECT_EQ(read[4].notes, "CAF\xC3\xA9 & CO TACAN 113.60");
  EXPECT_EQ(read[2].notes, "LAX R136/12");
}

TEST_F(PlanExport, TheGarminFileHoldsTheSchemaWordsAndTheRouteInOrder) {
  const ProgramRun run = runProgram("planexport", {"fpl"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(schemaCheck("KLAX-KXYZ.fpl", "FlightPlanv1.xsd"), "valid");
  const std::string point = "//" + local("route") + "/" + local("route-point") + "/";
  EXPECT_EQ(xpathTexts("KLAX-KXYZ.fpl", point + local("waypoint-identifier") + "/text()"),
            (std::vector<std::string>{"KLAX", "LAX", "JAMES", "ABC", "TCN", "ZEROW", "KXYZ"}));
  EXPECT_EQ(xpathTexts("KLAX-KXYZ.fpl", point + local("waypoint-type") + "/text()"),
            (std::vector<std::string>{"AIRPORT", "VOR", "INT", "NDB", "USER WAYPOINT", "INT",
                                      "AIRPORT"}));
  const std::string table = "//" + local("waypoint-table") + "/" + local("waypoint") + "/";
  EXPECT_EQ(xpathTexts("KLAX-KXYZ.fpl", table + local("lon") + "/text()"),
            (std::vector<std::string>{"-118.408100", "-118.432000", "-118.301100", "-118.123400",
                                      "-117.999900", "-0.000100", "-117.500000"}));
  EXPECT_EQ(xpathTexts("KLAX-KXYZ.fpl", table + local("comment") + "/text()"),
            (std::vector<std::string>{"LOS ANGELES INTL", "LOS ANGELES", "LAX R136/12",
                                      "ALPHA BRAVO", "CAF CO", "GREENWICH", "B B O NEIL FIELD"}));
  EXPECT_EQ(xpathTexts("KLAX-KXYZ.fpl", "//" + local("route-name") + "/text()"),
            std::vector<std::string>{"KLAX TO KXYZ"});
}

TEST_F(PlanExport, AFileNamedIsWrittenInsteadAndAnOldOneReplaced) {
  ScratchDir::write("mine.gpx", "an old route\n");
  ASSERT_EQ(runProgram("planexport", {"gpx", "mine.gpx"}).status, 0);
  EXPECT_EQ(schemaCheck("mine.gpx", "gpx.xsd"), "valid");
  EXPECT_FALSE(ScratchDir::exists("KLAX-KXYZ.gpx"));
}

// What a run that fails says, and that it writes nothing.
TEST_F(PlanExport, AMissingOrDamagedPlanIsRefusedByName) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* file;  // replaced by content, or removed when content is null
    const char* content;
    const char* message;
  } cases[] = {
      {"no origdest", {"gpx"}, "origdest.$$$", nullptr, "Unable to open origdest.$$$"},
      {"no route", {"fpl"}, "route$$$.$$$", nullptr, "Unable to open route$$$.$$$"},
      {"short origdest",
       {"gpx"},
       "origdest.$$$",
       "KLAX LOS ANGELES INTL\r\n",
       "origdest.$$$: line 2 cannot be read"},
      {"damaged route",
       {"gpx"},
       "route$$$.$$$",
       "LAX   not a waypoint line\r\n",
       "route$$$.$$$: line 1 cannot be read"},
      {"off the earth",
       {"fpl"},
       "route$$$.$$$",
       "JAMES 95.0000 118.3011 Y R  LAX R136/12\r\n",
       "The position of JAMES lies off the earth: the plan is damaged"},
      {"one ident two places",
       {"fpl"},
       "route$$$.$$$",
       "JAMES 33.7512 118.3011 Y R  LAX R136/12\r\nJAMES 34.7512 118.3011 Y R  LAX R136/12\r\n",
       "Two places named JAMES in the route: the Garmin file holds one"},
      {"no format", {}, nullptr, nullptr, "usage: planexport gpx|fpl [FILE]"},
      {"unknown format", {"kml"}, nullptr, nullptr, "usage: planexport gpx|fpl [FILE]"},
      {"too many words",
       {"gpx", "a.gpx", "b.gpx"},
       nullptr,
       nullptr,
       "usage: planexport gpx|fpl [FILE]"},
  };
  for (const Case& c : cases) {
    plan_.write();
    if (c.file && c.content) ScratchDir::write(c.file, c.content);
    if (c.file && !c.content) fs::remove(c.file);
    const ProgramRun run = runProgram("planexport", c.args);
    EXPECT_EQ(run.status, 255) << c.what;
    EXPECT_EQ(run.err, std::string(c.message) + "\n") << c.what;
    for (const char* written : {"KLAX-KXYZ.gpx", "KLAX-KXYZ.fpl", "a.gpx"})
      EXPECT_FALSE(ScratchDir::exists(written)) << c.what << ": " << written;
  }
}

}  // namespace
