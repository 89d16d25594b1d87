#pragma once
// Magnetic variation, as the suite wants it: whole degrees with magnetic = true + variation,
// west positive. Every point a pilot flies from (airports, navaids, winds stations) takes the
// World Magnetic Model's declination at its position and elevation on the build's model date
// (ModelVariation): courses and headings are flown by today's compass. A VOR's station
// declination (the source's, often decades old) defines its radials only, and is kept for them
// (BuiltNavaid::declination). Both sources give east positive; the sign turns and the value is
// rounded.
#include "tools/databuild/geo.h"
#include "tools/databuild/world_magnetic_model.h"

namespace databuild {

// An east-positive declination as the suite's whole degrees, west positive.
int suiteVariation(double eastPositive);

class ModelVariation {
 public:
  // year: the model date, a decimal year.
  ModelVariation(const WorldMagneticModel& model, double year) : model_(model), year_(year) {}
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
