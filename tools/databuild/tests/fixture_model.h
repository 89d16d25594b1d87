#pragma once
// The World Magnetic Model of the fixture builds, for tests of what the builder takes from it.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/databuild/geo.h"
#include "tools/databuild/world_magnetic_model.h"

// The fixture's coefficients (data/fixtures/wmm-2025.json); the test fails when they cannot be
// read.
databuild::WorldMagneticModel fixtureModel();

// The model's variation as the suite stores it (west positive) at p and elevationFeet on the
// fixture builds' model date.
int fixtureModelVariation(databuild::LatLon p, double elevationFeet);

// The navaids of the nav.idx and nav.dat in dataDir whose variation is not the model's at
// their position and elevation, each as "SFO -17, the model's -13".
std::vector<std::string> navaidsOffTheModel(const std::filesystem::path& dataDir);
