#pragma once
// Magnetic variation, as the suite wants it: whole degrees with magnetic = true + variation,
// west positive. Two rules:
// - VORs and what is flown by them (the other navaids, airway fixes, radials) take a VOR's
//   station declination from nav.dat, the value their radials are defined by: a VOR its own,
//   any other point the nearest VOR's (VariationModel);
// - airports take the World Magnetic Model's declination at their position and elevation on
//   the build's model date (AirportVariation).
// Both sources give east positive; the sign turns and the value is rounded.
#include <vector>

#include "tools/databuild/geo.h"
#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_records.h"
#include "tools/databuild/world_magnetic_model.h"

namespace databuild {

// An east-positive declination as the suite's whole degrees, west positive.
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

class AirportVariation {
 public:
  // year: the model date, a decimal year.
  AirportVariation(const WorldMagneticModel& model, double year) : model_(model), year_(year) {}
  // The elevation is taken as height above the ellipsoid: the geoid's few tens of metres
  // change no whole degree.
  int at(LatLon p, double elevationFeet) const;
  // The model's epoch: a variation determined before it is older than the model's.
  double epoch() const { return model_.coefficients().epoch; }

 private:
  const WorldMagneticModel& model_;
  double year_;
};

}  // namespace databuild
