#include "common/navlog/leg_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/navlog/geodesy.h"

namespace common {

namespace {

constexpr double kSmallestClimb = 0.01;  // minutes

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

// The wind triangle at one airspeed: heading and ground speed.
// A crosswind at or above the airspeed has no solution; the correction is then held at
// 90 degrees, the most the aircraft can turn into the wind, so the values stay finite.
void windTriangle(int16_t magCourse, int windTowards, int windVel, int airspeed, double& heading,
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
  windTriangle(leg.magCourse, towards, leg.windVel, state.params.airspeed, cruiseHeading,
               cruiseSpeed);
  windTriangle(leg.magCourse, towards, leg.windVel, state.params.climbSpeed, climbHeading,
               climbSpeed);

  double climbDistance =
      state.climbMinutesLeft > kSmallestClimb ? climbSpeed * state.climbMinutesLeft / 60 : 0;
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

HoursMinutes hoursMinutes(double minutes) {
  int whole = truncate(minutes + 0.5);
  return {whole / 60, whole % 60};
}

}  // namespace common
