#include "common/winds/winds_compute.h"

#include <cmath>
#include <cstdlib>

namespace common {

using winds_log::kLevelCount;
using winds_log::kLevels;
using winds_log::LevelWind;
using winds_log::WindStation;

namespace {

constexpr double kNoDistance = 9999.9;

// A station the set lists but that gives no level is no forecast either.
const WindStation* forecastOf(const winds_log::WindForecast& forecast,
                              const winds_log::WindSet& set, const std::string& ident) {
  const WindStation* station = forecast.find(set, ident);
  if (!station) return nullptr;
  for (const LevelWind& level : station->levels)
    if (level.given) return station;
  return nullptr;
}

}  // namespace

double stationDistanceNm(GeoPoint station, GeoPoint point) {
  return greatCircleDistanceNm(point, station, Cotangent::OverTangent);
}

int interpolateDirection(int a, int b, double f) {
  if (std::abs(a - b) > 180) (a < b ? a : b) += 360;
  int r = (static_cast<int>((b - a) * f) + a) % 360;
  if (r < 1) r += 360;
  if (r > 360) r -= 360;
  return r;
}

int flyableDirection(int degrees) {
  const int turn = (degrees - 1) % 360;  // C++ keeps the sign of the dividend
  return (turn < 0 ? turn + 360 : turn) + 1;
}

bool windAtAltitude(const WindStation& station, int32_t cruiseAltitude, int& direction,
                    int& speed) {
  int lower = -1, upper = -1;
  for (int j = 0; j < static_cast<int>(kLevelCount); ++j) {
    if (!station.levels[j].given) continue;
    if (kLevels[j] <= cruiseAltitude) {
      lower = j;
    } else {
      upper = j;
      break;
    }
  }
  if (lower < 0 && upper < 0) return false;
  if (lower < 0) {  // below the lowest level: its wind as it stands
    direction = station.levels[upper].direction * 10;
    speed = station.levels[upper].speed;
    return true;
  }
  double f = 0;
  if (upper < 0)
    upper = lower;  // above the highest level: its wind
  else
    f = static_cast<double>(cruiseAltitude - kLevels[lower]) / (kLevels[upper] - kLevels[lower]);
  const LevelWind& below = station.levels[lower];
  const LevelWind& above = station.levels[upper];
  direction = interpolateDirection(below.direction * 10, above.direction * 10, f);
  speed = static_cast<int>(below.speed + (above.speed - below.speed) * f);
  return true;
}

void StationChoice::update(const std::vector<RefStation>& stations,
                           const winds_log::WindForecast& forecast, const winds_log::WindSet& set,
                           double latitude, double longitude) {
  double best = kNoDistance;
  bool anyNear = false;
  const RefStation* chosen = nullptr;
  for (const RefStation& station : stations) {
    if (std::fabs(station.latitude - latitude) >= kSearchDegrees ||
        std::fabs(station.longitude - longitude) >= kSearchDegrees)
      continue;
    anyNear = true;
    double distance =
        stationDistanceNm({station.latitude, station.longitude}, {latitude, longitude});
    if (distance >= best) continue;  // ties keep the earlier station
    if (forecastOf(forecast, set, station.ident)) {
      best = distance;
      chosen = &station;
    }
  }
  if (!anyNear) return;
  ident_ = chosen ? chosen->ident : std::string();
  magVar_ = chosen ? chosen->magVar : 0;
}

std::vector<WindEntry> computeWinds(const winds_log::WindForecast& forecast,
                                    const winds_log::WindSet& set,
                                    const std::vector<RefStation>& stations,
                                    const std::vector<WindPoint>& points, int32_t cruiseAltitude,
                                    StationChoice& choice) {
  std::vector<WindEntry> winds;
  winds.reserve(points.size());
  for (const WindPoint& point : points) {
    choice.update(stations, forecast, set, point.latitude, point.longitude);
    const WindStation* station = forecastOf(forecast, set, choice.ident());
    int direction = 0, speed = 0;
    if (station && windAtAltitude(*station, cruiseAltitude, direction, speed))
      winds.push_back({point.ident, flyableDirection(direction + choice.magVar()), speed});
    else
      winds.push_back({point.ident, -1, -1});
  }
  return winds;
}

}  // namespace common
