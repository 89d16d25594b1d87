// logcalc on the national data (build/run, or NAVSUITE_NATIONAL_DATA): the log of a
// coast-to-coast route that routegen expands. Skipped when the national data is not built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "common/navlog/leg_engine.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/national_data.h"

using common::Endpoint;
using common::PlanFiles;
using common::NavLogPoint;
using common::WaypointForm;
using common::legGeometry;
using common::readPlanFiles;
using common::writeEndpointFile;

namespace fs = std::filesystem;

namespace {

Endpoint endpointOf(const char* ident) {
  aerodata::LoadedAirport found;
  aerodata::Lookup lookup = aerodata::findAirport(ident, found);
  EXPECT_TRUE(lookup.found && !lookup.fatal) << ident;
  const aerodata::AirportRecord& a = found.airport;
  Endpoint e;
  e.ident = a.ident;
  e.name = a.name;
  e.city = a.city;
  e.state = "--";
  e.fss = "---";
  e.latitude = a.latitude;
  e.longitude = a.longitude;
  e.magVar = a.magVar;
  e.elevation = a.elevation;
  e.ctaf = a.ctaf;
  return e;
}

// The magnetic course of every leg as the log shows it: line A of each row but the last.
std::vector<int> loggedCourses(const std::string& log) {
  std::vector<int> courses;
  for (size_t start = 0, end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = log.substr(start, end - start);
    if (line.find("_____\xBA") == std::string::npos) continue;
    std::vector<std::string> cells;
    for (size_t at = 0, bar; (bar = line.find('\xBA', at)) != std::string::npos; at = bar + 1)
      cells.push_back(line.substr(at, bar - at));
    if (cells.size() > 4) courses.push_back(std::atoi(cells[4].c_str()));
  }
  if (!courses.empty()) courses.pop_back();  // the destination row has no leg
  return courses;
}

NavLogPoint withoutVariation(float latitude, float longitude) { return {latitude, longitude, 0}; }

TEST(NationalLog, EveryLegOfLaxV16BosUsesAVariation) {
  if (!fs::exists(nationalDataDir() / "apt.dat"))
    GTEST_SKIP() << "no national data in " << nationalDataDir() << " (scripts/build-data.sh builds it)";
  ScratchDir dir;
  for (const auto& entry : fs::directory_iterator(nationalDataDir()))
    if (entry.is_regular_file() && entry.path().filename().string().find('$') == std::string::npos)
      fs::copy_file(entry.path(), dir.path() / entry.path().filename());

  std::string error;
  ASSERT_TRUE(writeEndpointFile(endpointOf("KLAX"), endpointOf("KBOS"), error)) << error;
  ProgramRun route = runProgram("routegen", {"LAX", "V16", "BOS"});
  ASSERT_EQ(route.status, 0) << route.out << route.err;
  ScratchDir::write("planwind.$$$", "");  // calm all the way
  ProgramRun run = runProgram("logcalc", {"8500", "120", "60", "G", "80", "500", "9.5"});
  ASSERT_EQ(run.status, 0) << run.err;

  PlanFiles plan;
  ASSERT_TRUE(readPlanFiles(plan, error)) << error;
  std::vector<NavLogPoint> points{withoutVariation(plan.origin.latitude, plan.origin.longitude)};
  std::vector<int16_t> variations{static_cast<int16_t>(plan.origin.magVar)};
  for (const auto& w : plan.waypoints) {
    points.push_back(withoutVariation(w.latitude, w.longitude));
    variations.push_back(w.form == WaypointForm::Intersection ? 0 : static_cast<int16_t>(w.magVar));
  }
  points.push_back(withoutVariation(plan.destination.latitude, plan.destination.longitude));
  variations.push_back(static_cast<int16_t>(plan.destination.magVar));

  std::vector<int> courses = loggedCourses(ScratchDir::read("fplanout.$$$"));
  ASSERT_EQ(courses.size(), points.size() - 1);
  int intersectionLegs = 0;
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    int trueCourse = legGeometry(points[k], points[k + 1]).magCourse;
    EXPECT_NE(courses[k] % 360, trueCourse % 360) << "leg " << k << " shows its true course " << trueCourse;
    intersectionLegs += variations[k] == 0 && variations[k + 1] == 0;
  }
  EXPECT_GT(intersectionLegs, 0);  // the legs a variation of their own ends would leave true
}

}  // namespace
