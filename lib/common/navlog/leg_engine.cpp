#include "common/navlog/leg_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/navlog/geodesy.h"

namespace common {

namespace {

constexpr double kSmallestClimb = 0.01;  // minutes
// Below this the aircraft makes no way along the course: its ground speed shows as 0 knots.
constexpr double kLeastWay = 0.5;  // knots

int16_t wrapDegrees(int value) {
  if (value < 0) value += 360;
  if (value > 360) value -= 360;
  return static_cast<int16_t>(value);
}

// Integer part of a real, saturated so that no value can overflow the conversion.
int truncate(double value) {
  if (!(value == value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// The nearest whole degree of a heading, 0 to 360: a heading of -0.7 (just west of a course
// of 0) is 359, not 0.
int16_t shownHeading(double degrees) {
  int whole = truncate(std::floor(degrees + 0.5));
  if (whole < 0) whole += 360;
  if (whole > 360) whole -= 360;
  return static_cast<int16_t>(whole);
}

// The mean of two headings weighted by the minutes flown on each, taken the short way round
// so that 355 and 005 meet near north, not south.
double meanHeading(double first, double firstMinutes, double second, double secondMinutes) {
  const double minutes = firstMinutes + secondMinutes;
  if (!(minutes > 0)) return second;
  return first + std::remainder(second - first, 360.0) * secondMinutes / minutes;
}

// Whole knots shown for a ground speed: the nearest one.
int16_t shownSpeed(double knots) { return static_cast<int16_t>(truncate(knots + 0.5)); }

// The wind triangle at one airspeed: heading and ground speed; false when it has no solution,
// the aircraft making no way along the course (a crosswind above the airspeed, or a headwind
// that the airspeed left after the correction does not beat). The correction is then held at
// 90 degrees at most, the most the aircraft can turn into the wind, so the values stay finite.
bool windTriangle(int16_t magCourse, int windTowards, int windVel, int airspeed, double& heading,
                  float& groundSpeed) {
  double sideways = std::sin((windTowards - magCourse) / kDegreesPerRadian) * windVel;
  double x;
  if (airspeed > 0)
    x = sideways / airspeed;
  else
    x = sideways == 0 ? 0 : (sideways < 0 ? -1 : 1);
  double angle = x * x >= 1 ? 90.0 : std::atan(std::sqrt(x * x / (1 - x * x))) * kDegreesPerRadian;
  heading = x < 0 ? magCourse + angle : magCourse - angle;
  double v = airspeed, w = windVel;
  groundSpeed = static_cast<float>(std::sqrt(std::fabs(
      v * v + w * w + 2 * v * w * std::cos((windTowards - heading) / kDegreesPerRadian))));
  const double alongCourse = v * std::cos((heading - magCourse) / kDegreesPerRadian) +
                             w * std::cos((windTowards - magCourse) / kDegreesPerRadian);
  return x * x <= 1 && alongCourse >= kLeastWay;
}

// The leg cannot be flown: no ground speed, time or fuel; the climb is not counted as flown.
void windAboveAirspeed(Leg& leg, double heading) {
  leg.windAboveAirspeed = true;
  leg.groundSpeed = 0;
  leg.minutes = 0;
  leg.fuel = 0;
  leg.heading = shownHeading(heading);
}

}  // namespace

EngineState startEngine(const FlightParams& params, int originElevation) {
  EngineState state;
  state.params = params;
  // In 32 bits: a 16-bit difference would turn a climb to the flight levels into no climb.
  int64_t climbNeeded = static_cast<int64_t>(params.altitude) - originElevation;
  state.climbMinutesLeft =
      params.climbRate > 0 ? static_cast<double>(climbNeeded) / params.climbRate : 0;
  return state;
}

int16_t legMagVar(const NavLogPoint& from, const NavLogPoint& to, int16_t priorMagVar) {
  if (from.magVar != 0) return from.magVar;
  return to.magVar != 0 ? to.magVar : priorMagVar;
}

Leg legGeometry(const NavLogPoint& from, const NavLogPoint& to, int16_t priorMagVar) {
  GeoPoint start{from.latitude, from.longitude}, end{to.latitude, to.longitude};
  double distance = greatCircleDistanceNm(start, end);
  if (!std::isfinite(distance)) distance = 0;  // outside the formula's domain (a pole, the equator)
  int course = truncate(trueCourseDegrees(start, end, distance) + 0.5);
  int variation = legMagVar(from, to, priorMagVar);

  Leg leg;
  leg.distanceNm = distance;
  leg.magCourse = wrapDegrees(course + variation);
  return leg;
}

void legWind(Leg& leg, const WindEntry* entry, EngineState& state) {
  if (!entry) {
    leg.windDir = 0;
    leg.windVel = 0;
  } else {
    leg.windDir = static_cast<int16_t>(entry->windDir);
    leg.windVel = static_cast<int16_t>(entry->windVel);
    if (leg.windVel < 0) leg.windVel = state.lastWindVel;
  }
  state.lastWindVel = leg.windVel;
}

void legPerformance(Leg& leg, EngineState& state) {
  int towards = leg.windDir + 180;
  if (towards > 360) towards -= 360;

  double cruiseHeading, climbHeading;
  float cruiseSpeed, climbSpeed;
  const bool cruiseFlies = windTriangle(leg.magCourse, towards, leg.windVel, state.params.airspeed,
                                        cruiseHeading, cruiseSpeed);
  const bool climbFlies = windTriangle(leg.magCourse, towards, leg.windVel, state.params.climbSpeed,
                                       climbHeading, climbSpeed);

  const bool climbing = state.climbMinutesLeft > kSmallestClimb;
  if (climbing && !climbFlies) return windAboveAirspeed(leg, climbHeading);
  double climbDistance = climbing ? climbSpeed * state.climbMinutesLeft / 60 : 0;
  const bool allInTheClimb = climbDistance >= kSmallestClimb && leg.distanceNm <= climbDistance;
  if (!cruiseFlies && !allInTheClimb) return windAboveAirspeed(leg, cruiseHeading);
  double fuelRate = state.params.fuelRate;

  if (climbDistance > 0 && leg.distanceNm <= climbDistance) {  // the whole leg in the climb
    leg.minutes = leg.distanceNm / climbSpeed * 60;
    state.climbMinutesLeft -= leg.minutes;
    leg.groundSpeed = shownSpeed(climbSpeed);
    leg.fuel = leg.minutes / 60 * fuelRate;
    leg.heading = shownHeading(climbHeading);
  }
  if (climbDistance > 0 && leg.distanceNm > climbDistance) {  // the climb ends on this leg
    const double climbMinutes = climbDistance / climbSpeed * 60;
    const double cruiseMinutes = (leg.distanceNm - climbDistance) / cruiseSpeed * 60;
    leg.minutes = climbMinutes + cruiseMinutes;
    state.climbMinutesLeft = 0;
    leg.groundSpeed = static_cast<int16_t>(truncate(leg.distanceNm / leg.minutes * 60));
    leg.fuel = leg.minutes / 60 * fuelRate;
    leg.heading =
        shownHeading(meanHeading(climbHeading, climbMinutes, cruiseHeading, cruiseMinutes));
  }
  if (climbDistance < kSmallestClimb) {
    leg.groundSpeed = shownSpeed(cruiseSpeed);
    leg.minutes = leg.distanceNm / cruiseSpeed * 60;
    leg.fuel = leg.minutes / 60 * fuelRate;
    leg.heading = shownHeading(cruiseHeading);
  }
}

NavLog computeNavLog(const PlanFiles& plan, const FlightParams& params) {
  NavLog log;
  size_t waypointCount = std::min(plan.waypoints.size(), static_cast<size_t>(kMaxWaypoints));
  log.points.reserve(waypointCount + 2);
  log.legs.reserve(waypointCount + 1);

  EngineState state = startEngine(params, plan.origin.elevation);
  log.points.push_back(
      {plan.origin.latitude, plan.origin.longitude, static_cast<int16_t>(plan.origin.magVar)});

  int16_t priorMagVar = 0;  // the last variation among the points up to the leg's start
  auto flyTo = [&](const NavLogPoint& to) {
    const NavLogPoint& from = log.points.back();
    if (from.magVar != 0) priorMagVar = from.magVar;
    Leg leg = legGeometry(from, to, priorMagVar);
    size_t k = log.legs.size();
    legWind(leg, k < plan.winds.size() ? &plan.winds[k] : nullptr, state);
    legPerformance(leg, state);
    log.totalMinutes += leg.minutes;
    log.totalDistanceNm += leg.distanceNm;
    log.totalFuel += leg.fuel;
    log.windAboveAirspeed = log.windAboveAirspeed || leg.windAboveAirspeed;
    log.legs.push_back(leg);
    log.points.push_back(to);
  };

  for (size_t k = 0; k < waypointCount; ++k) {
    const Waypoint& waypoint = plan.waypoints[k];
    int16_t magVar =
        waypoint.form == WaypointForm::Intersection ? 0 : static_cast<int16_t>(waypoint.magVar);
    flyTo({waypoint.latitude, waypoint.longitude, magVar});
  }
  flyTo({plan.destination.latitude, plan.destination.longitude,
         static_cast<int16_t>(plan.destination.magVar)});
  return log;
}

size_t firstLegAboveAirspeed(const NavLog& log) {
  size_t k = 0;
  while (k < log.legs.size() && !log.legs[k].windAboveAirspeed) ++k;
  return k;
}

RowFigures rowFigures(const NavLog& log, size_t k) {
  RowFigures figures{Figure::Known, Figure::Known, Figure::Known};
  for (size_t i = 0; i < log.legs.size(); ++i) {
    if (!log.legs[i].windAboveAirspeed) continue;
    if (i == k) figures.leg = Figure::WindAboveAirspeed;
    if (i <= k) figures.flown = Figure::Unknown;
    if (i > k) figures.rest = Figure::Unknown;
  }
  return figures;
}

std::string legName(const PlanFiles& plan, const NavLog& log, size_t k) {
  auto ident = [&](size_t point) -> std::string {
    if (point == 0) return plan.origin.ident;
    if (point + 1 >= log.points.size()) return plan.destination.ident;
    return point - 1 < plan.waypoints.size() ? plan.waypoints[point - 1].ident : std::string();
  };
  return ident(k) + "-" + ident(k + 1);
}

std::string figureText(Figure figure, int width, const std::string& value) {
  if (figure == Figure::Known) return value;
  const int wordWidth = static_cast<int>(std::string(kWindAboveAirspeed).size());
  std::string mark = figure == Figure::Unknown          ? "---"
                     : width == 0 || width >= wordWidth ? kWindAboveAirspeed
                                                        : "W>TAS";
  return std::string(std::max(0, width - static_cast<int>(mark.size())), ' ') + mark;
}

HoursMinutes hoursMinutes(double minutes) {
  int whole = truncate(minutes + 0.5);
  return {whole / 60, whole % 60};
}

}  // namespace common
