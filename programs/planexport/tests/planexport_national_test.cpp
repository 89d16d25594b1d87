// The suite's standard plan, KSFO to KLAX via SFO V25 RZS as routegen expands it on the
// national data: gpsbabel reads the GPX back as the same 17 points in order with the work
// files' names and positions, the Garmin file names the same points with their kinds, and
// both files pass their published schemas.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/plan/work_files.h"
#include "planexport/tests/read_back.h"
#include "tests/support/airport_endpoint.h"
#include "tests/support/national_data.h"
#include "tests/support/national_plan.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;
using read_back::gpsbabelRoute;
using read_back::local;
using read_back::ReadPoint;
using read_back::schemaCheck;
using read_back::xpathTexts;

namespace {

const std::vector<std::string> kPoints = {"KSFO",  "SFO",   "OSI",   "SAPID", "SANTY", "MOVER",
                                          "SNS",   "CASRA", "HAGRO", "WIGGL", "LUCAB", "PRB",
                                          "KIKII", "POZOE", "WYNNR", "RZS",   "KLAX"};

class StandardPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!requireNationalData({"apt.idx", "apt.dat", "nav.idx", "nav.dat", "intx.idx", "intx.dat",
                              "low.idx", "low.dat"}))
      GTEST_SKIP();
    linkNationalData();
    ASSERT_NO_FATAL_FAILURE(routeOnNationalData("KSFO", "KLAX", {"SFO", "V25", "RZS"}));
    std::string error;
    ASSERT_TRUE(common::readEndpointFile(origin_, destination_, error)) << error;
    ASSERT_TRUE(common::readRouteFile(waypoints_, error)) << error;
  }
  ScratchDir dir_{"planexport-national-"};
  common::Endpoint origin_, destination_;
  std::vector<common::Waypoint> waypoints_;
};

TEST_F(StandardPlan, GpsbabelReadsTheSeventeenPointsBackAsTheWorkFilesHoldThem) {
  const ProgramRun run = runProgram("planexport", {"gpx"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(schemaCheck("KSFO-KLAX.gpx", "gpx.xsd"), "valid");
  const std::vector<ReadPoint> read = gpsbabelRoute("KSFO-KLAX.gpx");
  std::vector<std::string> names;
  for (const ReadPoint& p : read) names.push_back(p.name);
  ASSERT_EQ(names, kPoints);

  struct Place {
    float latitude, longitude;
  };
  std::vector<Place> places{{origin_.latitude, origin_.longitude}};
  for (const common::Waypoint& w : waypoints_) places.push_back({w.latitude, w.longitude});
  places.push_back({destination_.latitude, destination_.longitude});
  ASSERT_EQ(places.size(), read.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_NEAR(read[i].latitude, places[i].latitude, 1e-5) << read[i].name;
    EXPECT_NEAR(read[i].longitude, -places[i].longitude, 1e-5) << read[i].name;
  }
  // San Francisco lies west: the file's longitudes are negative (east positive).
  EXPECT_NEAR(read.front().longitude, -122.37, 0.02);
}

TEST_F(StandardPlan, TheGarminFileNamesTheSamePointsWithTheirKinds) {
  const ProgramRun run = runProgram("planexport", {"fpl"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(schemaCheck("KSFO-KLAX.fpl", "FlightPlanv1.xsd"), "valid");
  const std::string point = "//" + local("route-point") + "/";
  EXPECT_EQ(xpathTexts("KSFO-KLAX.fpl", point + local("waypoint-identifier") + "/text()"), kPoints);
  std::vector<std::string> kinds{"AIRPORT"};
  for (const common::Waypoint& w : waypoints_)
    kinds.push_back(w.form == common::WaypointForm::Intersection ? "INT" : "VOR");
  kinds.push_back("AIRPORT");
  EXPECT_EQ(xpathTexts("KSFO-KLAX.fpl", point + local("waypoint-type") + "/text()"), kinds);
  EXPECT_EQ(xpathTexts("KSFO-KLAX.fpl", "//" + local("route-name") + "/text()"),
            std::vector<std::string>{"KSFO TO KLAX"});
}

}  // namespace
