#include "tools/databuild/world_magnetic_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

#include "common/text/number_text.h"

namespace databuild {

namespace {

bool isLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(long y, long m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

constexpr double kEquatorKm = 6378.137;            // WGS84
constexpr double kFlattening = 1 / 298.257223563;  // WGS84
constexpr double kReferenceKm = 6371.2;            // the model's reference radius
constexpr double kRadians = 3.14159265358979323846 / 180.0;
constexpr std::size_t kTerms = coefficientIndex(kWmmMaxDegree + 1, 0);

}  // namespace

double decimalYear(int year, int month, int day) {
  int dayOfYear = day;
  for (int m = 1; m < month; ++m) dayOfYear += daysInMonth(year, m);
  return year + (dayOfYear - 1) / (isLeap(year) ? 366.0 : 365.0);
}

bool parseModelDate(std::string_view text, double& year) {
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    std::int32_t y, m, d;
    if (!common::wholeInteger(text.substr(0, 4), y) ||
        !common::wholeInteger(text.substr(5, 2), m) || !common::wholeInteger(text.substr(8, 2), d))
      return false;
    if (y < 1900 || y > 2200 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    year = decimalYear(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    return true;
  }
  double v;
  if (!common::wholeReal(text, v) || !(v >= 1900 && v <= 2200)) return false;
  year = v;
  return true;
}

double todayDecimalYear() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return decimalYear(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

WorldMagneticModel::WorldMagneticModel(WmmCoefficients coefficients) : c_(std::move(coefficients)) {
  // The degree the four arrays all hold (the reader checks they match n_max).
  int nMax = std::clamp(c_.nMax, 0, kWmmMaxDegree);
  const std::size_t held = std::min({c_.g.size(), c_.h.size(), c_.gDot.size(), c_.hDot.size()});
  while (nMax > 0 && static_cast<std::size_t>(coefficientIndex(nMax + 1, 0)) > held) --nMax;
  // The Legendre recurrences' factors depend on n and m alone.
  diagonal_.assign(nMax + 1, 1.0);
  for (int n = 2; n <= nMax; ++n) diagonal_[n] = std::sqrt((2.0 * n - 1) / (2.0 * n));
  up_.assign(coefficientIndex(nMax + 1, 0), 0.0);
  back_.assign(up_.size(), 0.0);
  for (int n = 1; n <= nMax; ++n)
    for (int m = 0; m < n; ++m) {
      const double nm = static_cast<double>(n * n - m * m);
      up_[coefficientIndex(n, m)] = (2.0 * n - 1) / std::sqrt(nm);
      back_[coefficientIndex(n, m)] = std::sqrt((n - 1.0 + m) * (n - 1.0 - m) / nm);
    }
}

bool WorldMagneticModel::covers(double year) const {
  return year >= c_.validFrom && year <= c_.validTo;
}

double WorldMagneticModel::declination(LatLon p, double heightKm, double year) const {
  // Geodetic to geocentric: radius and geocentric latitude.
  const double e2 = kFlattening * (2 - kFlattening);
  const double lat = p.lat * kRadians, lon = p.lon * kRadians;
  const double sinLat = std::sin(lat), cosLat = std::cos(lat);
  const double rc = kEquatorKm / std::sqrt(1 - e2 * sinLat * sinLat);
  const double r = std::hypot((rc + heightKm) * cosLat, (rc * (1 - e2) + heightKm) * sinLat);
  const double latC = std::asin(std::clamp((rc * (1 - e2) + heightKm) * sinLat / r, -1.0, 1.0));
  const double x = std::sin(latC);  // cosine of the colatitude
  const double s = std::cos(latC);  // sine of the colatitude

  // Schmidt semi-normalised P(n, m)(cos colatitude) and their derivatives by the colatitude.
  const int nMax = static_cast<int>(diagonal_.size()) - 1;
  std::array<double, kTerms> P, dP;  // each entry is written before it is read
  P[0] = 1, dP[0] = 0;
  for (int n = 1; n <= nMax; ++n) {
    for (int m = 0; m < n; ++m) {
      const int i = coefficientIndex(n, m), prev = coefficientIndex(n - 1, m);
      const double p2 = n - 2 >= m ? P[coefficientIndex(n - 2, m)] : 0.0;
      const double dp2 = n - 2 >= m ? dP[coefficientIndex(n - 2, m)] : 0.0;
      P[i] = up_[i] * x * P[prev] - back_[i] * p2;
      dP[i] = up_[i] * (x * dP[prev] - s * P[prev]) - back_[i] * dp2;
    }
    const int i = coefficientIndex(n, n), prev = coefficientIndex(n - 1, n - 1);
    P[i] = diagonal_[n] * s * P[prev];
    dP[i] = diagonal_[n] * (x * P[prev] + s * dP[prev]);
  }

  // The field's north (X), east (Y) and down (Z) parts in the geocentric frame.
  std::array<double, kWmmMaxDegree + 1> cosM{}, sinM{};
  for (int m = 0; m <= nMax; ++m) cosM[m] = std::cos(m * lon), sinM[m] = std::sin(m * lon);
  const double t = year - c_.epoch;
  const double ratio = kReferenceKm / r;
  double power = ratio * ratio;  // (a / r)^(n + 2)
  double north = 0, east = 0, down = 0;
  for (int n = 1; n <= nMax; ++n) {
    power *= ratio;
    for (int m = 0; m <= n; ++m) {
      const int i = coefficientIndex(n, m);
      const double g = c_.g[i] + t * c_.gDot[i], h = c_.h[i] + t * c_.hDot[i];
      const double cm = cosM[m], sm = sinM[m];
      north += power * (g * cm + h * sm) * dP[i];
      east += power * m * (g * sm - h * cm) * P[i];
      down -= (n + 1) * power * (g * cm + h * sm) * P[i];
    }
  }
  east /= std::max(s, 1e-12);  // the poles themselves have no declination
  // Turned to the geodetic frame; east stays as it is.
  const double psi = latC - lat;
  north = north * std::cos(psi) - down * std::sin(psi);
  return std::atan2(east, north) / kRadians;
}

}  // namespace databuild
