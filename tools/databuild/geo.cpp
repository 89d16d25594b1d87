#include "tools/databuild/geo.h"

#include <cmath>
#include <numbers>

namespace databuild {

namespace {
constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kEarthRadiusNm = 3440.065;

double normalise(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  return d >= 360.0 ? 0.0 : d;
}
}  // namespace

bool validPosition(double lat, double lon) {
  return std::isfinite(lat) && std::isfinite(lon) && lat >= -90 && lat <= 90 && lon >= -180 &&
         lon <= 180;
}

double distanceNm(LatLon a, LatLon b) {
  double dLat = (b.lat - a.lat) * kRad, dLon = (b.lon - a.lon) * kRad;
  double s = std::sin(dLat / 2), t = std::sin(dLon / 2);
  double h = s * s + std::cos(a.lat * kRad) * std::cos(b.lat * kRad) * t * t;
  return 2 * kEarthRadiusNm * std::asin(std::sqrt(std::fmin(1.0, h)));
}

double initialBearing(LatLon a, LatLon b) {
  double p1 = a.lat * kRad, p2 = b.lat * kRad, dl = (b.lon - a.lon) * kRad;
  double y = std::sin(dl) * std::cos(p2);
  double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
  return normalise(std::atan2(y, x) / kRad);
}

double finalBearing(LatLon a, LatLon b) { return normalise(initialBearing(b, a) + 180.0); }

LatLon destination(LatLon a, double bearing, double distance) {
  double d = distance / kEarthRadiusNm, th = bearing * kRad, p1 = a.lat * kRad;
  double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(th));
  double l2 = a.lon * kRad + std::atan2(std::sin(th) * std::sin(d) * std::cos(p1),
                                        std::cos(d) - std::sin(p1) * std::sin(p2));
  return {p2 / kRad, l2 / kRad};
}

double courseDifference(double a, double b) {
  double d = std::fabs(normalise(a) - normalise(b));
  return d > 180.0 ? 360.0 - d : d;
}

int roundDegrees(double value) {
  if (!(value > -1e6 && value < 1e6)) return 0;  // NaN or absurd: no sensible degree
  return static_cast<int>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

}  // namespace databuild
