#pragma once
// The leg engine: distance, magnetic course, wind-corrected heading, ground speed, time and
// fuel of every leg of the route, with the climb from the origin to the cruise altitude.
#include <cstddef>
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
  // The wind is too strong for the aircraft to make way along the course: the leg has no
  // ground speed, time or fuel (all 0 here), and what adds them up has no value either.
  bool windAboveAirspeed = false;
};

struct NavLog {
  std::vector<NavLogPoint> points;  // origin, waypoints, destination
  std::vector<Leg> legs;            // one fewer than points
  double totalDistanceNm = 0;
  double totalMinutes = 0;
  double totalFuel = 0;
  // Some leg cannot be flown: totalMinutes and totalFuel leave it out and are no trip's.
  bool windAboveAirspeed = false;
};

// The first leg the aircraft cannot fly, or the number of legs when there is none.
size_t firstLegAboveAirspeed(const NavLog& log);

// The ident of the leg's start and end, "GRISY-GRAVE", to name it to the pilot.
std::string legName(const PlanFiles& plan, const NavLog& log, size_t k);

// How a figure of the log stands: known; the leg's own ground speed, time or fuel when the
// aircraft cannot fly it; or a running figure that such a leg leaves unknown.
enum class Figure { Known, WindAboveAirspeed, Unknown };
// The figure's text in `width` columns: `value` as formatted; "WIND>TAS", or "W>TAS" where
// eight columns do not hold it; or dashes. The marks are right-aligned; width 0 is running
// text, the whole word.
std::string figureText(Figure figure, int width, const std::string& value);
inline constexpr const char* kWindAboveAirspeed = "WIND>TAS";

// How the figures of leg k's row stand: the leg's own ground speed, time and fuel; the time
// and fuel flown from the departure to its end (the arrival, the fuel remaining), unknown
// after a leg that cannot be flown; the time left after it, unknown before one. A k past
// the last leg (the destination's row) has no leg of its own.
struct RowFigures {
  Figure leg, flown, rest;
};
RowFigures rowFigures(const NavLog& log, size_t k);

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
