#pragma once
// The World Magnetic Model: the declination of the main geomagnetic field at a point and
// date, synthesised from the model's spherical-harmonic coefficients (Schmidt
// semi-normalised associated Legendre functions, the geodetic position turned geocentric on
// the WGS84 ellipsoid, the coefficients moved from the epoch by their secular variation).
#include <string_view>
#include <vector>

#include "tools/databuild/geo.h"
#include "tools/databuild/wmm_coefficients.h"

namespace databuild {

// The model's time scale: year + (day of the year - 1) / days in that year.
double decimalYear(int year, int month, int day);
// "2026.0" (a decimal year) or "2026-03-15" (a date) as a decimal year; false for anything
// else, or a year outside 1900 to 2200.
bool parseModelDate(std::string_view text, double& year);
// Today's date (UTC) as a decimal year.
double todayDecimalYear();

class WorldMagneticModel {
 public:
  explicit WorldMagneticModel(WmmCoefficients coefficients);
  // Whether the model is valid on that date (its start and end dates).
  bool covers(double year) const;
  const WmmCoefficients& coefficients() const { return c_; }
  // Declination in degrees, east positive, at p and heightKm above the WGS84 ellipsoid on
  // the decimal year; outside the validity the secular variation is extrapolated.
  double declination(LatLon p, double heightKm, double year) const;

 private:
  WmmCoefficients c_;
  std::vector<double> diagonal_;   // P(n, n) from P(n - 1, n - 1), by n
  std::vector<double> up_, back_;  // P(n, m) from P(n - 1, m) and P(n - 2, m), by (n, m)
};

}  // namespace databuild
