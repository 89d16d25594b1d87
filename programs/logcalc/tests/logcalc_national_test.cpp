// The screen log and the printed log on the national data of routes that routegen expands.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "aerodata/airport_file.h"
#include "common/navlog/leg_engine.h"
#include "tests/support/airport_endpoint.h"
#include "tests/support/national_data.h"
#include "tests/support/national_plan.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

using common::Endpoint;
using common::legGeometry;
using common::NavLogPoint;
using common::PlanFiles;
using common::readPlanFiles;
using common::WaypointForm;
using common::writeEndpointFile;

namespace fs = std::filesystem;

namespace {

// The magnetic course of every leg as the log shows it: line A of each row but the last.
std::vector<int> loggedCourses(const std::string& log) {
  std::vector<int> courses;
  for (size_t start = 0, end; (end = log.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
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

// The cells of a log's line between its vertical bars (byte 186).
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  for (size_t at = 0, bar; (bar = line.find('\xBA', at)) != std::string::npos; at = bar + 1)
    cells.push_back(line.substr(at, bar - at));
  return cells;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A working directory with the national data, the plan of origin, routing and destination
// built by routegen, and calm winds.
class NationalPlan {
 public:
  NationalPlan(const char* origin, const char* destination,
               const std::vector<std::string>& routing) {
    copyNationalData(dir_.path());
    routeOnNationalData(origin, destination, routing);
    std::string error;
    ScratchDir::write("planwind.$$$", "");
    EXPECT_TRUE(readPlanFiles(plan_, error)) << error;
  }
  const PlanFiles& plan() const { return plan_; }

  // The frequency cells the logs show for the plan's points, in order: an airport's CTAF
  // with both decimals, a navaid's frequency as the route file writes it, blank for a fix.
  std::vector<std::string> frequencyCells() const {
    auto text = [](double mhz) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%6.2f", mhz);
      return std::string(buffer).substr(0, 6);
    };
    std::vector<std::string> cells{text(plan_.origin.ctaf)};
    for (const auto& w : plan_.waypoints)
      cells.push_back(w.form == WaypointForm::Intersection ? std::string(6, ' ')
                                                           : text(w.frequency));
    cells.push_back(text(plan_.destination.ctaf));
    return cells;
  }

  // The printed log of the plan at 8500 ft, 120 kt, with fuel for the longest flight,
  // departing at departure.
  std::string printedLog(const std::string& departure) const {
    ScratchDir::write("platform.cfg", "printer = file log.prn\n");
    fs::remove("log.prn");  // the file target takes each job after the last
    ProgramRun run = runProgram(
        "hardlog", {"8500", "120", "999", "G", "80", "500", "9.5", departure}, "", 30000);
    EXPECT_EQ(run.status, 1) << run.err;
    return ScratchDir::read("log.prn");
  }

  std::string screenLog() const {
    ProgramRun run = runProgram("logcalc", {"8500", "120", "999", "G", "80", "500", "9.5"});
    EXPECT_EQ(run.status, 0) << run.err;
    return ScratchDir::read("fplanout.$$$");
  }

 private:
  ScratchDir dir_;
  PlanFiles plan_;
};

// The printed log's rows, line A (the FROM label) and line B (its sub-label) of each, in
// order across the pages; the heading lines are left out.
struct PrintedRow {
  std::vector<std::string> a, b;
};
std::vector<PrintedRow> printedRows(const std::string& job) {
  std::vector<std::string> lines;
  for (const std::string& line : linesOf(job))
    if (!line.empty() && line[0] == '\xBA' && line.find("COORDINATE") == std::string::npos &&
        line.find("LATTITUDE") == std::string::npos && line.find("LONGITUDE") == std::string::npos)
      lines.push_back(line);
  std::vector<PrintedRow> rows;
  for (size_t i = 0; i + 1 < lines.size(); i += 2)
    rows.push_back({cellsOf(lines[i]), cellsOf(lines[i + 1])});
  return rows;
}

TEST(NationalLog, TheLastArrivalIsTheDepartureAndTheFlightTime) {
  if (!requireNationalData({"apt.dat"})) return;
  NationalPlan flight("KSFO", "KLAS", {"OAK", "V244", "OAL", "V105", "LAS"});
  for (const auto& [departure, minutes] : std::vector<std::pair<std::string, int>>{
           {"14:00", 14 * 60}, {"1400", 14 * 60}, {"14:30", 14 * 60 + 30}}) {
    SCOPED_TRACE(departure);
    const std::string job = flight.printedLog(departure);
    const size_t time = job.find("TIME = ");
    ASSERT_NE(time, std::string::npos);
    const int flown = std::atoi(job.substr(time + 7, 2).c_str()) * 60 +
                      std::atoi(job.substr(time + 10, 2).c_str());
    const std::vector<PrintedRow> rows = printedRows(job);
    ASSERT_EQ(rows.size(), flight.plan().waypoints.size() + 1);
    const std::string last = rows.back().a[9];
    const int arrival = (minutes + flown) % (24 * 60);
    char expected[16];
    std::snprintf(expected, sizeof expected, " %2d:%02d ", arrival / 60, arrival % 60);
    EXPECT_EQ(last, expected) << "flight time " << flown;
  }
}

TEST(NationalLog, FrequenciesWithBothDecimalsAndCoordinatesWithoutSixtyMinutes) {
  if (!requireNationalData({"apt.dat"})) return;
  // A towered endpoint shows its tower, not the UNICOM (122.95) each of these lists; Byron,
  // with no tower, its CTAF/UNICOM.
  struct Flight {
    const char *origin, *destination;
    std::vector<std::string> routing;
    const char *originCtaf, *destinationCtaf;
  };
  int fiveKhz = 0;
  for (const Flight& f :
       {Flight{"KSFO", "KLAS", {"OAK", "V244", "OAL", "V105", "LAS"}, "120.50", "128.80"},
        Flight{"KLAX", "KBOS", {"LAX", "V16", "BOS"}, "133.90", "132.22"},
        Flight{"C83", "KSFO", {"OAK"}, "123.05", "120.50"}}) {
    const std::string origin = f.origin;
    SCOPED_TRACE(origin);
    NationalPlan flight(f.origin, f.destination, f.routing);
    const std::vector<std::string> frequencies = flight.frequencyCells();
    EXPECT_EQ(frequencies.front(), f.originCtaf);
    EXPECT_EQ(frequencies.back(), f.destinationCtaf);

    // The printed log: every table line 132 wide, one row per leg from each point.
    const std::string job = flight.printedLog("0900");
    for (const std::string& line : linesOf(job))
      if (!line.empty() && line[0] == '\xBA') {
        EXPECT_EQ(line.size(), 132u) << line;
      }
    const std::vector<PrintedRow> rows = printedRows(job);
    ASSERT_EQ(rows.size(), frequencies.size() - 1);
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].b[3], frequencies[k] + " ") << "point " << k;
      fiveKhz += frequencies[k][5] == '5';
      for (const std::string& coordinate : {rows[k].a[2], rows[k].b[2]})
        EXPECT_EQ(coordinate.find(" 60.0"), std::string::npos)
            << "point " << k << ": " << coordinate;
    }

    // The screen log: every table line 80 wide, line B of each row with the frequency.
    const std::vector<std::string> lines = linesOf(flight.screenLog());
    std::vector<std::string> shown;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (!lines[i].empty() && lines[i][0] == '\xBA') {
        EXPECT_EQ(lines[i].size(), 80u) << lines[i];
      }
      if (lines[i].find("_____\xBA") != std::string::npos)
        shown.push_back(cellsOf(lines[i + 1]).at(3));
    }
    ASSERT_EQ(shown.size(), frequencies.size());
    for (size_t k = 0; k < shown.size(); ++k)
      EXPECT_EQ(shown[k], frequencies[k] + " ") << "point " << k;
  }
  EXPECT_GT(fiveKhz, 0) << "a frequency of .x5 MHz among the points";
}

NavLogPoint withoutVariation(float latitude, float longitude) { return {latitude, longitude, 0}; }

TEST(NationalLog, EveryLegOfLaxV16BosUsesAVariation) {
  if (!requireNationalData({"apt.dat"})) return;
  ScratchDir dir;
  copyNationalData(dir.path());
  ASSERT_NO_FATAL_FAILURE(routeOnNationalData("KLAX", "KBOS", {"LAX", "V16", "BOS"}));
  ScratchDir::write("planwind.$$$", "");  // calm all the way
  ProgramRun run = runProgram("logcalc", {"8500", "120", "60", "G", "80", "500", "9.5"});
  ASSERT_EQ(run.status, 0) << run.err;

  PlanFiles plan;
  std::string error;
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
    EXPECT_NE(courses[k] % 360, trueCourse % 360)
        << "leg " << k << " shows its true course " << trueCourse;
    intersectionLegs += variations[k] == 0 && variations[k + 1] == 0;
  }
  EXPECT_GT(intersectionLegs, 0);  // the legs a variation of their own ends would leave true
}

}  // namespace
