// Courses, headings and winds a pilot flies by on the national data: routegen expands victor
// airways and logcalc logs them in calm air, and every leg's magnetic course and heading lies
// within a degree of its true course plus the World Magnetic Model's variation where the leg
// starts; INS makes a forecast's true wind magnetic at a VOR with that same variation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "aerodata/navaid_file.h"
#include "common/navlog/leg_engine.h"
#include "common/winds/wind_station_list.h"
#include "common/winds/winds_compute.h"
#include "tests/support/airport_endpoint.h"
#include "tests/support/case_names.h"
#include "tests/support/national_data.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_model.h"
#include "tools/databuild/world_magnetic_model.h"

namespace {

struct Flight {
  const char *origin, *destination;
  std::vector<std::string> routing;
};

void PrintTo(const Flight& f, std::ostream* os) {
  *os << f.origin << " " << f.destination << " on";
  for (const std::string& item : f.routing) *os << " " << item;
}

// The magnetic course and heading of every leg as the screen log shows them: the fourth
// column of line A and line B of each row but the destination's.
struct LoggedLeg {
  int course, heading;
};
std::vector<LoggedLeg> loggedLegs(const std::string& log) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(log.substr(start, end - start));
  auto fourthCell = [](const std::string& line) {
    size_t at = line.find('\xBA');
    for (int bar = 1; bar < 4 && at != std::string::npos; ++bar) at = line.find('\xBA', at + 1);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 1);
  };
  std::vector<LoggedLeg> legs;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find("_____\xBA") != std::string::npos)
      legs.push_back({fourthCell(lines[i]), fourthCell(lines[i + 1])});
  if (!legs.empty()) legs.pop_back();
  return legs;
}

// The model's variation, west positive, at a point (longitude west positive) on the day: the
// builder's model date is the day it ran, and the model moves about 0.1 degree a year.
double modelVariationToday(double latitude, double westLongitude) {
  static const databuild::WorldMagneticModel model = fixtureModel();
  return -model.declination({latitude, -westLongitude}, 0.0, databuild::todayDecimalYear());
}

double degreesApart(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

class MagneticCourses : public ::testing::TestWithParam<Flight> {};

TEST_P(MagneticCourses, AreTheTrueCourseWithTheModelsVariationWhereTheLegStarts) {
  if (!requireNationalData({"apt.dat", "nav.dat", "low.dat"})) return;
  const Flight& f = GetParam();
  ScratchDir dir;
  linkNationalData();
  std::string error;
  ASSERT_TRUE(common::writeEndpointFile(endpointOfAirport(f.origin),
                                        endpointOfAirport(f.destination), error))
      << error;
  const ProgramRun route = runProgram("routegen", f.routing);
  ASSERT_EQ(route.status, 0) << route.out << route.err;
  ScratchDir::write("planwind.$$$", "");  // calm: every heading is its course
  const ProgramRun log = runProgram("logcalc", {"8500", "120", "60", "G", "80", "500", "9.5"});
  ASSERT_EQ(log.status, 0) << log.err;
  common::PlanFiles plan;
  ASSERT_TRUE(common::readPlanFiles(plan, error)) << error;

  struct Point {
    std::string ident;
    float latitude, longitude;  // west positive
  };
  std::vector<Point> points{{plan.origin.ident, plan.origin.latitude, plan.origin.longitude}};
  for (const auto& w : plan.waypoints) points.push_back({w.ident, w.latitude, w.longitude});
  points.push_back({plan.destination.ident, plan.destination.latitude, plan.destination.longitude});
  const std::vector<LoggedLeg> legs = loggedLegs(ScratchDir::read("fplanout.$$$"));
  ASSERT_EQ(legs.size(), points.size() - 1);

  for (size_t k = 0; k < legs.size(); ++k) {
    const Point &from = points[k], &to = points[k + 1];
    const double trueCourse =
        common::legGeometry({from.latitude, from.longitude, 0}, {to.latitude, to.longitude, 0})
            .magCourse;
    const double west = modelVariationToday(from.latitude, from.longitude);
    const int course = legs[k].course, heading = legs[k].heading;
    const std::string leg = from.ident + "-" + to.ident;
    std::printf("%-12s true %3.0f  model %+5.1f  magnetic course %3d  heading %3d\n", leg.c_str(),
                trueCourse, west, course, heading);
    EXPECT_LE(degreesApart(course, trueCourse + west), 1.0) << leg;
    EXPECT_LE(degreesApart(heading, trueCourse + west), 1.0) << leg;
  }
}

INSTANTIATE_TEST_SUITE_P(VictorAirways, MagneticCourses,
                         ::testing::Values(Flight{"KSEA", "KPDX", {"SEA", "V23", "BTG"}},
                                           Flight{"KBJC", "KCOS", {"BJC", "V81", "BRK"}},
                                           Flight{"KCOS", "KBJC", {"BRK", "V81", "BJC"}},
                                           Flight{"KBOS", "KALB", {"GDM", "V2", "ALB"}},
                                           Flight{"KPHX", "KTUS", {"PXR", "V105", "TUS"}}),
                         namedAsPrinted);

// A leg that starts at a winds station's VOR: INS gives the point that station's wind, and
// turns the forecast's true direction magnetic with the variation the leg's course uses there.
struct StationVor {
  const char* ident;
  bool east;  // of its variation
};

void PrintTo(const StationVor& v, std::ostream* os) {
  *os << v.ident << (v.east ? " east" : " west");
}

class InsWinds : public ::testing::TestWithParam<StationVor> {};

TEST_P(InsWinds, AtAVorAreMadeMagneticWithTheModelsVariation) {
  if (!requireNationalData({"nav.idx", "nav.dat", "windalft.loc"})) return;
  const StationVor& c = GetParam();
  ScratchDir dir;
  linkNationalData();
  std::vector<common::RefStation> stations;
  ASSERT_TRUE(common::readRefStations("windalft.loc", stations));
  aerodata::NavaidRecord vor;
  ASSERT_TRUE(aerodata::findIdent(c.ident, vor).found);
  const common::WindPoint start{vor.ident, vor.latitude, vor.longitude};

  namespace wl = common::winds_log;
  wl::WindForecast forecast;
  wl::WindStation forecastStation{c.ident, wl::Layout::Feet, {}};
  for (wl::LevelWind& level : forecastStation.levels) level = {27, 20, true};  // 270 true, 20 kt
  forecast.stations.push_back(forecastStation);
  forecast.sets.push_back({"TEST", 0, 1, std::nullopt});
  common::StationChoice choice;
  const auto winds =
      common::computeWinds(forecast, forecast.sets[0], stations, {start}, 8500, choice);
  ASSERT_EQ(choice.ident(), c.ident) << "the point lies at the station";
  ASSERT_EQ(winds.size(), 1u);

  const double west = modelVariationToday(vor.latitude, vor.longitude);
  EXPECT_EQ(west < 0, c.east) << west;
  EXPECT_EQ(choice.magVar(), vor.magVar) << "the variation of the VOR's legs";
  EXPECT_LE(degreesApart(winds[0].windDir, 270 + west), 1.0)
      << winds[0].windDir << " magnetic, the model's variation " << west;
  EXPECT_EQ(winds[0].windVel, 20);
}

INSTANTIATE_TEST_SUITE_P(VorStations, InsWinds,
                         ::testing::Values(StationVor{"SEA", true}, StationVor{"SFO", true},
                                           StationVor{"PUB", true}, StationVor{"TUS", true},
                                           StationVor{"BOS", false}, StationVor{"ALB", false},
                                           StationVor{"BGR", false}, StationVor{"BUF", false}),
                         namedAsPrinted);

}  // namespace
