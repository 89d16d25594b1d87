#include "tools/databuild/magnetic_variation.h"

namespace databuild {

int suiteVariation(double eastPositive) {
  int v = -roundDegrees(eastPositive);
  return v < -90 ? -90 : v > 90 ? 90 : v;
}

int ModelVariation::at(LatLon p, double elevationFeet) const {
  return suiteVariation(model_.declination(p, elevationFeet / kFeetPerMetre / 1000.0, year_));
}

}  // namespace databuild
