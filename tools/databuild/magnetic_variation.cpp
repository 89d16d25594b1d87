#include "tools/databuild/magnetic_variation.h"

namespace databuild {

int suiteVariation(double eastPositive) {
  int v = -roundDegrees(eastPositive);
  return v < -90 ? -90 : v > 90 ? 90 : v;
}

namespace {
std::vector<LatLon> vorPositions(const std::vector<SourceNavaid>& navaids,
                                 std::vector<int>& values) {
  std::vector<LatLon> out;
  for (const SourceNavaid& n : navaids) {
    if (n.row != 3) continue;
    out.push_back(n.pos);
    values.push_back(suiteVariation(n.variation));
  }
  return out;
}
}  // namespace

VariationModel::VariationModel(const std::vector<SourceNavaid>& navaids)
    : grid_(vorPositions(navaids, values_)) {}

int VariationModel::at(LatLon p) const {
  auto hits = grid_.nearest(p, 1, 1e9, {}, false);
  return hits.empty() ? 0 : values_[hits.front().index];
}

int AirportVariation::at(LatLon p, double elevationFeet) const {
  return suiteVariation(model_.declination(p, elevationFeet / kFeetPerMetre / 1000.0, year_));
}

}  // namespace databuild
