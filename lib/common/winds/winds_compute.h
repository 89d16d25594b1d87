#pragma once
// The wind at every point of the route from one forecast set: the nearest reference station,
// its forecast interpolated to the cruise altitude, its magnetic variation added. Pure: no
// files, no screen.
#include <cstdint>
#include <string>
#include <vector>

#include "common/navlog/geodesy.h"
#include "common/plan/work_files.h"
#include "common/winds/wind_station_list.h"
#include "common/winds/winds_aloft_log.h"

namespace common {

// A point of the route that a wind is wanted for.
struct WindPoint {
  std::string ident;
  double latitude = 0;   // north positive
  double longitude = 0;  // west positive
};

// Only stations closer than this in latitude and in longitude are candidates.
inline constexpr double kSearchDegrees = 2.9;

// Distance in nautical miles from a point to a station; only its order is used.
double stationDistanceNm(GeoPoint station, GeoPoint point);

// The direction (whole degrees) a fraction f of the way from a (lower level) to b, the short
// way round; 1 to 360, north being 360.
int interpolateDirection(int a, int b, double f);

// A direction brought into 1 to 360 (north being 360): 0 is 360, -7 is 353, 366 is 6.
int flyableDirection(int degrees);

// A station's wind at the cruise altitude, interpolated between the given levels around it;
// below the lowest given level that level's wind, above the highest that one's. Direction in
// degrees, speed in knots. False when the station gives no level.
bool windAtAltitude(const winds_log::WindStation& station, int32_t cruiseAltitude, int& direction,
                    int& speed);

// The reference station chosen for the points so far: the nearest one closer than
// kSearchDegrees that the set forecasts (lists and gives a level for); a nearer station the set
// lacks is passed over. A point with no station that near keeps the previous point's choice; a
// point whose stations that near are all missing from the set has none, and its line then
// says no wind, so that the editor carries the wind of the point before. Each filling of the
// winds starts with none chosen.
class StationChoice {
 public:
  void update(const std::vector<RefStation>& stations, const winds_log::WindForecast& forecast,
              const winds_log::WindSet& set, double latitude, double longitude);
  const std::string& ident() const { return ident_; }
  int magVar() const { return magVar_; }

 private:
  std::string ident_;  // empty: none chosen
  int magVar_ = 0;
};

// One "planwind.$$$" entry per point, in order: direction + magVar (brought into 1 to 360)
// and speed, or -1 -1 when no station is chosen.
std::vector<common::WindEntry> computeWinds(const common::winds_log::WindForecast& forecast,
                                            const common::winds_log::WindSet& set,
                                            const std::vector<common::RefStation>& stations,
                                            const std::vector<WindPoint>& points,
                                            int32_t cruiseAltitude, StationChoice& choice);

}  // namespace common
