#include "tools/databuild/tests/fixture_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "aerodata/navaid_file.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/tests/fixture_build.h"
#include "tools/databuild/wmm_coefficients.h"

using databuild::LatLon;

databuild::WorldMagneticModel fixtureModel() {
  databuild::WmmCoefficients c;
  std::string error;
  EXPECT_TRUE(databuild::readWmmCoefficients(fixturePath("wmm-2025.json"), c, error)) << error;
  return databuild::WorldMagneticModel(std::move(c));
}

int fixtureModelVariation(LatLon p, double elevationFeet) {
  static const databuild::WorldMagneticModel model = fixtureModel();
  double year = 0;
  EXPECT_TRUE(databuild::parseModelDate(kFixtureModelDate, year));
  return databuild::ModelVariation(model, year).at(p, elevationFeet);
}

std::vector<std::string> navaidsOffTheModel(const std::filesystem::path& dataDir) {
  std::ifstream dat(dataDir / "nav.dat", std::ios::binary);
  const std::string records(std::istreambuf_iterator<char>(dat), {});
  std::ifstream idx(dataDir / "nav.idx");
  std::vector<std::string> off;
  for (std::string line; std::getline(idx, line);) {
    char ident[16];
    long offset;
    if (std::sscanf(line.c_str(), "%15s%ld", ident, &offset) != 2) continue;
    unsigned char bytes[aerodata::layout::navaid::kSize];
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof bytes > records.size()) {
      off.push_back(std::string(ident) + " has no record");
      continue;
    }
    records.copy(reinterpret_cast<char*>(bytes), sizeof bytes, static_cast<std::size_t>(offset));
    const aerodata::NavaidRecord n = aerodata::decodeNavaid(bytes);
    const int model = fixtureModelVariation({n.latitude, -n.longitude}, n.elevation);
    if (n.magVar != model)
      off.push_back(n.ident + " " + std::to_string(n.magVar) + ", the model's " +
                    std::to_string(model));
  }
  return off;
}
