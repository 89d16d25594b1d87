#pragma once
// The leg engine: distance, magnetic course, wind-corrected heading, ground speed, time and
// fuel of every leg of the route, with the climb from the origin to the cruise altitude.
#include <cstdint>
#include <string>
#include <vector>

#include "common/plan/flight_params.h"
#include "common/plan/plan_files.h"
#include "common/plan/work_files.h"

namespace common {

// A point of the log: the origin, a waypoint or the destination.
struct NavLogPoint {
  float latitude = 0;
  float longitude = 0;
  int16_t magVar = 0;  // an intersection has none: 0
};

struct Leg {
  double distanceNm = 0;
  int16_t magCourse = 0;    // degrees
  int16_t windDir = 0;      // degrees, where the wind blows from
  int16_t windVel = 0;      // knots
  int16_t heading = 0;      // degrees magnetic
  int16_t groundSpeed = 0;  // knots
  double minutes = 0;
  double fuel = 0;  // in the unit of the fuel on board
};

struct NavLog {
  std::vector<NavLogPoint> points;  // origin, waypoints, destination
  std::vector<Leg> legs;            // one fewer than points
  double totalDistanceNm = 0;
  double totalMinutes = 0;
  double totalFuel = 0;
};

// The engine's state through one pass in flight order.
struct EngineState {
  FlightParams params;
  double climbMinutesLeft = 0;
  int16_t lastWindVel = 0;
};

// Sets up the climb from the origin's elevation to the cruise altitude.
EngineState startEngine(const FlightParams& params, int originElevation);

// The variation a leg's magnetic course uses: the "from" point's, else the "to" point's.
// A leg between two points without one (two intersections) takes priorMagVar, the last
// variation of the points before it, so that its magnetic course is not its true course.
int16_t legMagVar(const NavLogPoint& from, const NavLogPoint& to, int16_t priorMagVar);

// The leg from one point to the next: a Leg with its distance and magCourse set.
Leg legGeometry(const NavLogPoint& from, const NavLogPoint& to, int16_t priorMagVar = 0);

// The wind of the leg from its entry (null when the wind file has none left).
void legWind(Leg& leg, const WindEntry* entry, EngineState& state);

// From the leg's distance, magCourse and wind, and the state's figures: its heading,
// groundSpeed, time and fuel. Flying the leg uses up climb time.
void legPerformance(Leg& leg, EngineState& state);

// The whole log of the plan's route. Its points are the plan's origin, its first
// points.size() - 2 waypoints and its destination, in that order.
NavLog computeNavLog(const PlanFiles& plan, const FlightParams& params);

// Hours and minutes of a time to the nearest minute, as every time of the log is shown: cut
// instead, leg times would add up to less than the total and arrivals fall early.
struct HoursMinutes {
  int hours;
  int minutes;
};
HoursMinutes hoursMinutes(double minutes);

}  // namespace common
