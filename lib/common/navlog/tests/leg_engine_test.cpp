#include "common/navlog/leg_engine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_names.h"

namespace common {
namespace {

Leg geometry(float fromLat, float fromLon, float toLat, float toLon, int16_t fromVar = 0,
             int16_t toVar = 0) {
  return legGeometry({fromLat, fromLon, fromVar}, {toLat, toLon, toVar});
}

// The leg flown on the given course and wind at the given cruise airspeed.
void perform(Leg& leg, int16_t magCourse, int16_t windDir, int16_t windVel, int16_t airspeed,
             EngineState& state) {
  leg.magCourse = magCourse;
  leg.windDir = windDir;
  leg.windVel = windVel;
  state.params.airspeed = airspeed;
  legPerformance(leg, state);
}

FlightParams flight(int32_t altitude = 5000, int16_t climbRate = 500) {
  FlightParams p;
  p.altitude = altitude;
  p.airspeed = 120;
  p.fuelAmount = 60;
  p.fuelUnit = "G";
  p.climbSpeed = 80;
  p.climbRate = climbRate;
  p.fuelRate = 9.5f;
  return p;
}

TEST(LegGeometry, KnownLegAndCardinalCourses) {
  Leg abqDen = geometry(35.0402f, 106.6092f, 39.8617f, 104.6731f);
  EXPECT_NEAR(abqDen.distanceNm, 303.6, 0.05);
  EXPECT_EQ(abqDen.magCourse, 18);

  struct Case {
    float toLat, toLon;
    int course;
  } cases[] = {
      {39, 100, 180},  // due south
      {40, 99, 90},    // due east (longitude is west positive)
      {40, 101, 270},  // due west
      {41, 100, 0},    // due north: 0, not 360
  };
  for (const Case& c : cases) {
    Leg leg = geometry(40, 100, c.toLat, c.toLon);
    EXPECT_EQ(leg.magCourse, c.course) << c.toLat << " " << c.toLon;
    EXPECT_NEAR(leg.distanceNm, c.toLat == 40 ? 45.96 : 60.0, 0.01);
  }
}

// From the leg's start to its end with the tangent's reciprocal, to the last bit: a change of
// order or form moves it.
TEST(LegGeometry, DistanceKeepsItsOrderAndForm) {
  EXPECT_EQ(geometry(30.202f, 95.939f, 30.519f, 96.533f).distanceNm, 36.158448502501841);
  EXPECT_EQ(geometry(30.519f, 96.533f, 30.202f, 95.939f).distanceNm, 36.158750865676176);
}

TEST(LegGeometry, IdenticalPointsStayFinite) {
  Leg leg = geometry(40, 100, 40, 100);
  EXPECT_LT(leg.distanceNm, 0.001);
  EXPECT_GT(leg.distanceNm, 0);
  EXPECT_EQ(leg.magCourse, 90);
}

TEST(LegGeometry, VariationWrapsAndComesFromTheStartUnlessZero) {
  struct Case {
    float fromLat, fromLon, toLat, toLon;
    int16_t fromVar, toVar;
    int magCourse;
  } cases[] = {
      {40, 100, 41, 100.12f, 10, 0, 5},                         // 355 + 10
      {35.0402f, 106.6092f, 39.8617f, 104.6731f, -20, 0, 358},  // 18 - 20
      {40, 100, 41, 100.232f, 10, 0, 360},                      // 350 + 10: north is 360, not 0
      {40, 100, 41, 99.768f, 350, 0, 360},                      // 10 + 350
      {40, 100, 41, 99.768f, -10, 0, 0},                        // 10 - 10: 0 stays 0
      // A leg from an intersection (variation 0) takes the variation of the point it goes to.
      {40, 100, 40, 99, 0, 12, 102},
      {40, 100, 40, 99, -3, 12, 87},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(geometry(c.fromLat, c.fromLon, c.toLat, c.toLon, c.fromVar, c.toVar).magCourse,
              c.magCourse)
        << c.toLat << " " << c.toLon << " variation " << c.fromVar << " " << c.toVar;
  }
}

// The variation each leg of a route uses, through the whole engine. 'V' stands for a navaid
// (its variation given), 'I' for an intersection (none); the origin and destination come
// first and last.
struct VariationCase {
  const char* what;
  std::vector<std::pair<char, int>> points;
  std::vector<int> legVariation;
};

void PrintTo(const VariationCase& c, std::ostream* os) { *os << c.what; }

class LegVariation : public ::testing::TestWithParam<VariationCase> {};

TEST_P(LegVariation, IntersectionLegsKeepTheLastVariation) {
  const VariationCase& c = GetParam();
  PlanFiles plan;
  std::vector<NavLogPoint> trueOnly;  // the same points without variation
  for (size_t i = 0; i < c.points.size(); ++i) {
    float lat = 40 + 0.2f * i, lon = 100 - 0.3f * i;
    trueOnly.push_back({lat, lon, 0});
    auto [kind, magVar] = c.points[i];
    if (i == 0 || i + 1 == c.points.size()) {
      Endpoint& airport = i == 0 ? plan.origin : plan.destination;
      airport.latitude = lat;
      airport.longitude = lon;
      airport.magVar = magVar;
      continue;
    }
    Waypoint w;
    w.form = kind == 'I' ? WaypointForm::Intersection : WaypointForm::Navaid;
    w.ident = kind == 'I' ? "JAMES" : "LAX";
    w.latitude = lat;
    w.longitude = lon;
    w.magVar = magVar;  // an intersection's is never used
    plan.waypoints.push_back(w);
  }
  NavLog log = computeNavLog(plan, flight());
  ASSERT_EQ(log.legs.size(), c.legVariation.size()) << c.what;
  for (size_t k = 0; k < log.legs.size(); ++k) {
    int trueCourse = legGeometry(trueOnly[k], trueOnly[k + 1]).magCourse;
    EXPECT_EQ(log.legs[k].magCourse % 360, (trueCourse + c.legVariation[k] + 360) % 360)
        << c.what << ", leg " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LegVariation,
    ::testing::Values(VariationCase{"intersection to intersection after a navaid",
                                    {{'A', 14}, {'V', 15}, {'I', 99}, {'I', 99}, {'A', 13}},
                                    {14, 15, 15, 13}},
                      VariationCase{"intersections from the origin, destination without variation",
                                    {{'A', -14}, {'I', 0}, {'I', 0}, {'A', 0}},
                                    {-14, -14, -14}},
                      VariationCase{"the nearest variation before the leg, not the origin's",
                                    {{'A', 0}, {'I', 0}, {'V', 12}, {'I', 0}, {'I', 0}, {'A', 0}},
                                    {0, 12, 12, 12, 12}},
                      VariationCase{
                          "all zeros", {{'A', 0}, {'I', 0}, {'I', 0}, {'A', 0}}, {0, 0, 0}},
                      // One end with a variation: the start's, else the end's, as always.
                      VariationCase{"one non-zero end keeps its rule",
                                    {{'A', 0}, {'V', -5}, {'I', 0}, {'A', 8}},
                                    {-5, -5, 8}}),
    namedAsPrinted);

TEST(LegPerformance, HeadwindAndCalm) {
  EngineState state = startEngine(flight(), 6000);  // already above cruise: no climb
  Leg leg;
  leg.distanceNm = 100;
  perform(leg, 90, 90, 20, 120, state);  // wind from straight ahead
  EXPECT_EQ(leg.heading, 90);
  EXPECT_EQ(leg.groundSpeed, 100);                  // 120 - 20
  EXPECT_DOUBLE_EQ(leg.minutes, 100 / 100.0 * 60);  // the distance over the speed as computed
  EXPECT_NEAR(leg.fuel, leg.minutes / 60 * 9.5, 1e-9);

  Leg calm;
  calm.distanceNm = 60;
  perform(calm, 360, 0, 0, 120, state);
  EXPECT_EQ(calm.heading, 360);
  EXPECT_EQ(calm.groundSpeed, 120);
}

TEST(LegPerformance, CrosswindCorrectsIntoTheWind) {
  EngineState state = startEngine(flight(), 6000);
  Leg leg;
  leg.distanceNm = 100;
  perform(leg, 360, 270, 30, 120, state);  // wind from the west: turn left
  EXPECT_EQ(leg.heading, 346);             // 360 - asin(0.25) = 345.5
  perform(leg, 360, 90, 30, 120, state);   // from the east: turn right
  EXPECT_EQ(leg.heading, 14);              // 14.48 + 0.5, truncated
}

// A wind the aircraft cannot make way against along the course, in cruise (no climb left).
struct WindCase {
  const char* what;
  int16_t course, windDir, windVel, airspeed;
  bool flies;
};

void PrintTo(const WindCase& c, std::ostream* os) { *os << c.what; }

class WindAgainstAirspeed : public ::testing::TestWithParam<WindCase> {};

TEST_P(WindAgainstAirspeed, IsNoGroundSpeed) {
  const WindCase& c = GetParam();
  EngineState state = startEngine(flight(), 6000);
  Leg leg;
  leg.distanceNm = 50;
  perform(leg, c.course, c.windDir, c.windVel, c.airspeed, state);
  EXPECT_EQ(leg.windAboveAirspeed, !c.flies);
  EXPECT_GE(leg.heading, 0);
  EXPECT_LE(leg.heading, 360);
  if (c.flies) {
    EXPECT_GT(leg.groundSpeed, 0);
    EXPECT_TRUE(std::isfinite(leg.minutes) && leg.minutes > 0);
    EXPECT_NEAR(50 / leg.minutes * 60, leg.groundSpeed, 0.5);  // the speed shown, rounded
  } else {
    EXPECT_EQ(leg.groundSpeed, 0);
    EXPECT_EQ(leg.minutes, 0);
    EXPECT_EQ(leg.fuel, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Winds, WindAgainstAirspeed,
    ::testing::Values(
        WindCase{"a 141-knot headwind at 115 knots", 90, 90, 141, 115, false},
        WindCase{"a headwind equal to the airspeed", 90, 90, 120, 120, false},
        WindCase{"a headwind a knot below it", 90, 90, 119, 120, true},
        WindCase{"a crosswind above the airspeed", 360, 270, 130, 120, false},
        WindCase{"a crosswind far above it", 360, 270, 1000, 60, false},
        WindCase{"a crosswind equal to it", 360, 270, 120, 120, false},
        // 58 knots across and 100.5 against: each below 115, yet only 99.3 are left
        // to fly against the 100.5.
        WindCase{"a quartering wind that leaves no way", 360, 330, 116, 115, false},
        WindCase{"a quartering wind just weaker", 360, 330, 114, 115, true},
        // 113 knots across, 65 behind: the wind is faster, yet flyable.
        WindCase{"a wind above the airspeed from behind the beam", 360, 240, 130, 120, true},
        // 141 across, 141 behind: the aircraft makes way but cannot hold its track.
        WindCase{"a crosswind above the airspeed behind the beam", 360, 225, 200, 120, false},
        WindCase{"a 141-knot tailwind at 115 knots", 90, 270, 141, 115, true}),
    namedAsPrinted);

// The climb speed meets the wind first: a leg the climb cannot make way on is not flown, and
// its climb is still to fly.
TEST(LegPerformance, WindAboveTheClimbSpeedStopsTheClimbingLeg) {
  EngineState state = startEngine(flight(5000, 500), 0);  // 10 minutes of climb at 80 knots
  Leg leg;
  leg.distanceNm = 60;
  perform(leg, 90, 90, 100, 120, state);  // 100 knots against: 20 left in cruise, none in climb
  EXPECT_TRUE(leg.windAboveAirspeed);
  EXPECT_EQ(leg.groundSpeed, 0);
  EXPECT_DOUBLE_EQ(state.climbMinutesLeft, 10);

  Leg cruise;  // with no climb left, the cruise makes way
  cruise.distanceNm = 60;
  EngineState level = startEngine(flight(), 6000);
  perform(cruise, 90, 90, 100, 120, level);
  EXPECT_FALSE(cruise.windAboveAirspeed);
  EXPECT_EQ(cruise.groundSpeed, 20);
}

// Three legs, the middle one into a wind above the airspeed: the totals leave it out and say
// so; the rows around it know what they can.
TEST(NavLogTotals, ALegThatCannotBeFlownIsNamedAndLeftUnknown) {
  PlanFiles plan;
  plan.origin.ident = "KABQ";
  plan.origin.latitude = 40;
  plan.origin.longitude = 100;
  for (const char* ident : {"GRISY", "GRAVE"}) {
    Waypoint w;
    w.form = WaypointForm::Intersection;
    w.ident = ident;
    w.latitude = 40 + static_cast<float>(plan.waypoints.size() + 1);
    w.longitude = 100;
    plan.waypoints.push_back(w);
  }
  plan.destination.ident = "KDEN";
  plan.destination.latitude = 43;
  plan.destination.longitude = 100;
  plan.winds = {{"KABQ", 0, 0}, {"GRISY", 360, 141}, {"GRAVE", 0, 0}};
  FlightParams params = flight(0);
  params.airspeed = 115;
  NavLog log = computeNavLog(plan, params);
  ASSERT_EQ(log.legs.size(), 3u);
  EXPECT_TRUE(log.windAboveAirspeed);
  EXPECT_EQ(firstLegAboveAirspeed(log), 1u);
  EXPECT_EQ(legName(plan, log, 1), "GRISY-GRAVE");
  EXPECT_EQ(legName(plan, log, 0), "KABQ-GRISY");
  EXPECT_EQ(legName(plan, log, 2), "GRAVE-KDEN");
  EXPECT_DOUBLE_EQ(log.totalMinutes, log.legs[0].minutes + log.legs[2].minutes);

  struct Row {
    Figure leg, flown, rest;
  } rows[] = {
      {Figure::Known, Figure::Known, Figure::Unknown},
      {Figure::WindAboveAirspeed, Figure::Unknown, Figure::Known},
      {Figure::Known, Figure::Unknown, Figure::Known},
      {Figure::Known, Figure::Unknown, Figure::Known},  // the destination's row
  };
  for (size_t k = 0; k < 4; ++k) {
    RowFigures figures = rowFigures(log, k);
    EXPECT_EQ(figures.leg, rows[k].leg) << k;
    EXPECT_EQ(figures.flown, rows[k].flown) << k;
    EXPECT_EQ(figures.rest, rows[k].rest) << k;
  }

  plan.winds[1].windVel = 20;
  NavLog flown = computeNavLog(plan, params);
  EXPECT_FALSE(flown.windAboveAirspeed);
  EXPECT_EQ(firstLegAboveAirspeed(flown), 3u);
}

TEST(FigureText, TheMarkFitsTheColumn) {
  EXPECT_EQ(figureText(Figure::Known, 5, "01:23"), "01:23");
  EXPECT_EQ(figureText(Figure::WindAboveAirspeed, 8, "    12.5"), "WIND>TAS");
  EXPECT_EQ(figureText(Figure::WindAboveAirspeed, 10, ""), "  WIND>TAS");
  EXPECT_EQ(figureText(Figure::WindAboveAirspeed, 5, "01:23"), "W>TAS");
  EXPECT_EQ(figureText(Figure::WindAboveAirspeed, 0, "1:23"), "WIND>TAS");  // in running text
  EXPECT_EQ(figureText(Figure::Unknown, 5, "01:23"), "  ---");
}

TEST(LegPerformance, ClimbEndsInsideTheFirstLeg) {
  EngineState state = startEngine(flight(5000, 500), 0);  // 10 minutes of climb
  ASSERT_DOUBLE_EQ(state.climbMinutesLeft, 10);
  Leg first;
  first.distanceNm = 60;
  perform(first, 90, 0, 0, 120, state);
  double climbDistance = 80.0 * 10 / 60;
  double time = climbDistance / 80 * 60 + (60 - climbDistance) / 120 * 60;
  EXPECT_DOUBLE_EQ(first.minutes, time);
  EXPECT_EQ(first.groundSpeed, static_cast<int>(60 / time * 60));
  EXPECT_EQ(first.heading, 90);
  EXPECT_EQ(state.climbMinutesLeft, 0);

  Leg second;
  second.distanceNm = 60;
  perform(second, 90, 0, 0, 120, state);
  EXPECT_EQ(second.groundSpeed, 120);
  EXPECT_DOUBLE_EQ(second.minutes, 60 / 120.0 * 60);
}

// The leg on which the climb ends flies the climb heading for the climb's minutes and the
// cruise heading for the rest; its heading is the mean of the two weighted by those minutes,
// across north too. The wind is square across the course, so the ground speeds are
// sqrt(V^2 - W^2) and each part's distance follows from its minutes.
struct ClimbEndCase {
  const char* what;
  int16_t course, windDir, windVel;
  double climbMinutes, cruiseMinutes;
  int heading;
};

void PrintTo(const ClimbEndCase& c, std::ostream* os) { *os << c.what; }

class ClimbEndHeading : public ::testing::TestWithParam<ClimbEndCase> {};

TEST_P(ClimbEndHeading, IsTheTimeWeightedMeanOfClimbAndCruise) {
  const ClimbEndCase& c = GetParam();
  const double climbSpeed = std::sqrt(80.0 * 80 - c.windVel * c.windVel);
  const double cruiseSpeed = std::sqrt(120.0 * 120 - c.windVel * c.windVel);
  EngineState state = startEngine(flight(static_cast<int32_t>(c.climbMinutes * 500), 500), 0);
  Leg leg;
  leg.distanceNm = climbSpeed * c.climbMinutes / 60 + cruiseSpeed * c.cruiseMinutes / 60;
  perform(leg, c.course, c.windDir, c.windVel, 120, state);
  EXPECT_NEAR(leg.minutes, c.climbMinutes + c.cruiseMinutes, 1e-3);
  EXPECT_EQ(leg.heading, c.heading);
}

INSTANTIATE_TEST_SUITE_P(
    Winds, ClimbEndHeading,
    ::testing::Values(
        // Climb 337.98, cruise 345.52: 344.94, where the plain mean gave 342.
        ClimbEndCase{"one minute of climb and twelve of cruise", 360, 270, 30, 1, 12, 345},
        ClimbEndCase{"twelve of climb and one of cruise", 360, 270, 30, 12, 1, 339},
        ClimbEndCase{"equal minutes are the plain mean", 360, 270, 30, 6, 6, 342},
        // Climb -2.18, cruise 0.22: -2.00 is 358, where the plain mean gave 0.
        ClimbEndCase{"west of north across 360", 5, 275, 10, 12, 1, 358},
        // Climb 362.18, cruise 359.78: 362.00 is 2, where the plain mean gave 1.
        ClimbEndCase{"east of north across 360", 355, 85, 10, 12, 1, 2}),
    namedAsPrinted);

// A cruise heading just west of north is the degree it is nearest, not 0.
TEST(LegPerformance, HeadingWestOfNorthRoundsToTheNearestDegree) {
  EngineState state = startEngine(flight(), 6000);
  Leg leg;
  leg.distanceNm = 60;
  perform(leg, 3, 270, 10, 120, state);  // 3 - 4.78 = -1.78
  EXPECT_EQ(leg.heading, 358);
  perform(leg, 5, 270, 10, 120, state);  // 0.22
  EXPECT_EQ(leg.heading, 0);
  perform(leg, 4, 270, 10, 120, state);  // -0.78
  EXPECT_EQ(leg.heading, 359);
}

// A climb of any length above the smallest, a fraction of a minute too, ends on the first
// leg; one of no more than the smallest is flown as cruise.
TEST(LegPerformance, ShortClimbsEndOnTheFirstLeg) {
  struct Case {
    int32_t altitude;  // from sea level at 500 feet a minute
    bool climbs;
  } cases[] = {{400, true}, {150, true}, {6, true}, {5, false}, {4, false}};
  for (const Case& c : cases) {
    EngineState state = startEngine(flight(c.altitude, 500), 0);
    double minutes = c.altitude / 500.0;
    Leg leg;
    leg.distanceNm = 60;
    perform(leg, 90, 0, 0, 120, state);
    double climbDistance = 80.0 * minutes / 60;
    double time =
        c.climbs ? climbDistance / 80 * 60 + (60 - climbDistance) / 120 * 60 : 60 / 120.0 * 60;
    EXPECT_DOUBLE_EQ(leg.minutes, time) << c.altitude;
    EXPECT_DOUBLE_EQ(state.climbMinutesLeft, c.climbs ? 0 : minutes) << c.altitude;
  }
}

TEST(LegPerformance, ClimbLongerThanTheFirstLegGoesOn) {
  EngineState state = startEngine(flight(5000, 500), 0);
  Leg first;
  first.distanceNm = 10;
  perform(first, 90, 270, 10, 120, state);  // tailwind in the climb
  EXPECT_EQ(first.groundSpeed, 90);         // 80 + 10
  EXPECT_DOUBLE_EQ(first.minutes, 10 / 90.0 * 60);
  EXPECT_DOUBLE_EQ(state.climbMinutesLeft, 10 - first.minutes);

  Leg second;
  second.distanceNm = 60;
  perform(second, 90, 270, 10, 120, state);
  double climbDistance = 90.0 * (10 - first.minutes) / 60;
  EXPECT_DOUBLE_EQ(second.minutes, climbDistance / 90 * 60 + (60 - climbDistance) / 130 * 60);
  EXPECT_EQ(state.climbMinutesLeft, 0);
}

TEST(LegPerformance, CruiseBelowTheOriginMeansNoClimb) {
  EngineState state = startEngine(flight(1500, 500), 5000);
  EXPECT_LT(state.climbMinutesLeft, 0);
  Leg leg;
  leg.distanceNm = 30;
  perform(leg, 180, 0, 0, 120, state);
  EXPECT_EQ(leg.groundSpeed, 120);
}

TEST(LegPerformance, ClimbToTheFlightLevelsIsAClimb) {
  EngineState state = startEngine(flight(45000, 500), 5355);
  EXPECT_DOUBLE_EQ(state.climbMinutesLeft, (45000 - 5355) / 500.0);
}

TEST(LegWind, MissingVelocityRepeatsThePreviousOne) {
  EngineState state = startEngine(flight(), 0);
  WindEntry first{"KLAX", 270, -1}, second{"LAX", 300, 20}, third{"PDZ", 310, -1};
  Leg leg;
  legWind(leg, &first, state);
  EXPECT_EQ(leg.windVel, 0);  // nothing before the first leg
  EXPECT_EQ(leg.windDir, 270);
  legWind(leg, &second, state);
  legWind(leg, &third, state);
  EXPECT_EQ(leg.windVel, 20);
  EXPECT_EQ(leg.windDir, 310);  // the direction as written on the -1 line
  legWind(leg, nullptr, state);
  EXPECT_EQ(leg.windVel, 0);
  EXPECT_EQ(leg.windDir, 0);
}

TEST(TimeText, NearestMinuteAsHoursAndMinutes) {
  struct Case {
    double minutes;
    int hours, wholeMinutes;
  } cases[] = {{125.7, 2, 6}, {125.4, 2, 5}, {59.99, 1, 0}, {59.49, 0, 59}, {0.5, 0, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    HoursMinutes t = hoursMinutes(c.minutes);
    EXPECT_EQ(t.hours, c.hours) << c.minutes;
    EXPECT_EQ(t.minutes, c.wholeMinutes) << c.minutes;
  }
}

int shownMinutes(double minutes) {
  HoursMinutes t = hoursMinutes(minutes);
  return t.hours * 60 + t.minutes;
}

// Six calm legs of 10.9 minutes: shown as 11 each beside a total of 65, the legs add up to
// the total within half a minute a leg (cut, they showed 10 each, 60 under 65).
TEST(TimeText, LegMinutesAddUpToTheTotalWithinTheirRounding) {
  PlanFiles plan;
  const float step = 10.9f * 2 / 60;  // degrees of latitude flown in 10.9 minutes at 120 knots
  plan.origin.latitude = 40;
  plan.origin.longitude = 100;
  for (int i = 1; i <= 5; ++i) {
    Waypoint w;
    w.form = WaypointForm::Navaid;
    w.ident = "LAX";
    w.latitude = 40 + step * i;
    w.longitude = 100;
    plan.waypoints.push_back(w);
  }
  plan.destination.latitude = 40 + step * 6;
  plan.destination.longitude = 100;
  NavLog log = computeNavLog(plan, flight(0));  // cruise from the start
  ASSERT_EQ(log.legs.size(), 6u);
  int legSum = 0;
  for (const Leg& leg : log.legs) {
    EXPECT_NEAR(leg.minutes, 10.9, 0.01);
    EXPECT_EQ(shownMinutes(leg.minutes), 11);
    legSum += shownMinutes(leg.minutes);
  }
  EXPECT_EQ(shownMinutes(log.totalMinutes), 65);
  EXPECT_LE(std::abs(legSum - shownMinutes(log.totalMinutes)), 6 * 0.5);
}

}  // namespace
}  // namespace common
