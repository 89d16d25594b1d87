/*
 * Solves the spherical triangle for the distance, which the course function then takes as an
 * argument to split into north-south and east-west parts.
 */
#include "common/navlog/geodesy.h"

#include <cmath>

namespace common {

namespace {

constexpr double kHalfDifferenceOffset = 0.000001;  // degrees

// Without the offset, equal longitudes would make the tangent 0 and the cotangent infinite.
double halfDifference(double a, double b) {
  return std::fabs((a - b) / 2 + kHalfDifferenceOffset) / kDegreesPerRadian;
}

}  // namespace

double greatCircleDistanceNm(GeoPoint from, GeoPoint to, Cotangent form) {
  double halfLon = halfDifference(from.longitude, to.longitude);
  double midLat = ((from.latitude + to.latitude) / 2) / kDegreesPerRadian;
  double halfLat = halfDifference(from.latitude, to.latitude);
  double tanHalfLon = std::tan(halfLon);
  auto timesCotangent = [&](double x) {
    return form == Cotangent::TimesReciprocal ? x * (1 / tanHalfLon) : x / tanHalfLon;
  };
  double p = std::atan(timesCotangent(std::sin(halfLat) / std::cos(midLat)));
  double q = std::atan(timesCotangent(std::cos(halfLat) / std::sin(midLat)));
  double z = std::sin(q) / std::sin(p) * std::tan(halfLat);
  return std::atan(z) * kDegreesPerRadian * 2 * 60;
}

double trueCourseDegrees(GeoPoint from, GeoPoint to, double distanceNm) {
  double south = (from.latitude - to.latitude) * 60;
  // Rounding can leave the distance just below the north-south part; fabs keeps the root real.
  double east = std::sqrt(std::fabs(distanceNm * distanceNm - south * south));
  if (from.longitude - to.longitude < 0) east = -east;

  double course = 0;
  if (south == 0 && east > 0) course = 90;
  if (south == 0 && east < 0) course = 270;
  if (east == 0 && south < 0) course = 360;
  if (east == 0 && south > 0) course = 180;
  // A course still 0 means none of the four cardinal cases applied. With south -60 and east 60,
  // atan gives -45, and adding 90 makes 45, north-east; with east -60 it is 45 + 270 = 315.
  if (course == 0 && east != 0) {
    course = std::atan(south / east) * kDegreesPerRadian;
    if (east < 0 && south != 0) course += 270;
    if (east > 0 && south != 0) course += 90;
  }
  return course;
}

}  // namespace common
