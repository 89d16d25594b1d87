#pragma once
// Positions and the spherical geometry the derivation rules need. Longitudes are east
// positive here, as in every source; the writers turn them west positive for the suite.
namespace databuild {

struct LatLon {
  double lat = 0;  // degrees, north positive
  double lon = 0;  // degrees, east positive
};

inline constexpr double kFeetPerNm = 6076.115;
inline constexpr double kFeetPerMetre = 3.28084;

// A position a source may hold: finite and on the globe.
bool validPosition(double lat, double lon);
// Great-circle distance in nautical miles.
double distanceNm(LatLon a, LatLon b);
// True course from a towards b, degrees in [0, 360).
double initialBearing(LatLon a, LatLon b);
// True course on arrival at b when coming from a, degrees in [0, 360).
double finalBearing(LatLon a, LatLon b);
// The point at distanceNm from a along true course bearing.
LatLon destination(LatLon a, double bearing, double distanceNm);
// Smallest angle between two courses, degrees in [0, 180].
double courseDifference(double a, double b);
// Whole degrees by rounding half away from zero.
int roundDegrees(double value);

}  // namespace databuild
