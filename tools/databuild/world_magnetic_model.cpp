#include "tools/databuild/world_magnetic_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <utility>

#include "tools/databuild/text_fields.h"

namespace databuild {

namespace {

bool isLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(long y, long m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

constexpr double kEquatorKm = 6378.137;              // WGS84
constexpr double kFlattening = 1 / 298.257223563;    // WGS84
constexpr double kReferenceKm = 6371.2;              // the model's reference radius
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
    long y, m, d;
    if (!parseLong(text.substr(0, 4), y) || !parseLong(text.substr(5, 2), m) || !parseLong(text.substr(8, 2), d))
      return false;
    if (y < 1900 || y > 2200 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    year = decimalYear(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    return true;
  }
  double v;
  if (!parseDouble(text, v) || !(v >= 1900 && v <= 2200)) return false;
  year = v;
  return true;
}

double todayDecimalYear() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return decimalYear(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

WorldMagneticModel::WorldMagneticModel(WmmCoefficients coefficients) : c_(std::move(coefficients)) {}

bool WorldMagneticModel::covers(double year) const { return year >= c_.validFrom && year <= c_.validTo; }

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
  const int nMax = std::min(c_.nMax, kWmmMaxDegree);
  std::array<double, kTerms> P{}, dP{};
  P[0] = 1;
  for (int n = 1; n <= nMax; ++n) {
    for (int m = 0; m <= n; ++m) {
      const int i = coefficientIndex(n, m);
      if (m == n) {
        const int prev = coefficientIndex(n - 1, n - 1);
        const double k = n == 1 ? 1.0 : std::sqrt((2.0 * n - 1) / (2.0 * n));
        P[i] = k * s * P[prev];
        dP[i] = k * (x * P[prev] + s * dP[prev]);
      } else {
        const int prev = coefficientIndex(n - 1, m);
        const double nm = static_cast<double>(n * n - m * m);
        const double a = (2.0 * n - 1) / std::sqrt(nm);
        const double b = n - 2 >= m ? std::sqrt((n - 1.0 + m) * (n - 1.0 - m) / nm) : 0.0;
        const double p2 = n - 2 >= m ? P[coefficientIndex(n - 2, m)] : 0.0;
        const double dp2 = n - 2 >= m ? dP[coefficientIndex(n - 2, m)] : 0.0;
        P[i] = a * x * P[prev] - b * p2;
        dP[i] = a * (x * dP[prev] - s * P[prev]) - b * dp2;
      }
    }
  }

  // The field's north (X), east (Y) and down (Z) parts in the geocentric frame.
  const double t = year - c_.epoch;
  const double ratio = kReferenceKm / r;
  double power = ratio * ratio;  // (a / r)^(n + 2)
  double north = 0, east = 0, down = 0;
  for (int n = 1; n <= nMax; ++n) {
    power *= ratio;
    for (int m = 0; m <= n; ++m) {
      const int i = coefficientIndex(n, m);
      const double g = c_.g[i] + t * c_.gDot[i], h = c_.h[i] + t * c_.hDot[i];
      const double cm = std::cos(m * lon), sm = std::sin(m * lon);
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
