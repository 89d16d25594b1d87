#pragma once
// Magnetic variation at any point: the variation of the nearest VOR of nav.dat, the only
// source that states one. nav.dat gives it east positive; the suite wants whole degrees with
// magnetic = true + variation, west positive, so the sign turns and the value is rounded.
#include <vector>

#include "tools/databuild/geo.h"
#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_records.h"

namespace databuild {

// nav.dat's east-positive variation as the suite's whole degrees, west positive.
int suiteVariation(double eastPositive);

class VariationModel {
 public:
  // Every VOR (row 3) of the source, wherever it is: near a border the nearest VOR may lie
  // across it.
  explicit VariationModel(const std::vector<SourceNavaid>& navaids);
  // 0 when the source has no VOR at all.
  int at(LatLon p) const;

 private:
  std::vector<int> values_;
  NearestGrid grid_;
};

}  // namespace databuild
