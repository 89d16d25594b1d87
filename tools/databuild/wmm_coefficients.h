#pragma once
// The World Magnetic Model's coefficients as the npm package geomagnetism ships them
// (geomagnetism/data/wmm-2025.json; data/fixtures/wmm-2025.json has the same layout): one
// JSON object with
//   "main_field_coeff_g", "main_field_coeff_h"    Gauss coefficients at the epoch, nT
//   "secular_var_coeff_g", "secular_var_coeff_h"  their change per year, nT/yr
//   "n_max"                                       the model's degree
//   "epoch"                                       decimal year of the main field
//   "start_date", "end_date"                      the validity, "2024-11-13T03:00:00.000Z"
//   "name"                                        "WMM-2025"
// Each array holds g(n, m) at index n(n+1)/2 + m for n = 0..n_max, m = 0..n (h(n, 0) and
// the n = 0 term are 0). Other keys are passed over.
#include <string>
#include <string_view>
#include <vector>

namespace databuild {

struct WmmCoefficients {
  std::string name;
  int nMax = 0;
  double epoch = 0;
  double validFrom = 0, validTo = 0;  // decimal years
  std::vector<double> g, h, gDot, hDot;
};

inline constexpr int kWmmMaxDegree = 30;  // far above any published model, bounds the arrays

// Index of (n, m) in the coefficient arrays.
constexpr int coefficientIndex(int n, int m) { return n * (n + 1) / 2 + m; }

// Parses the JSON text; false with error when it is not such a model.
bool parseWmmCoefficients(std::string_view json, WmmCoefficients& out, std::string& error);
// Reads and parses the file at path.
bool readWmmCoefficients(const std::string& path, WmmCoefficients& out, std::string& error);

}  // namespace databuild
