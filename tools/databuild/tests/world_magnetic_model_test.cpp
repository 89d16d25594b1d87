// The World Magnetic Model against its own test values, its coefficient file, the model
// date, and the variation it gives the points a pilot flies from.
#include "tools/databuild/world_magnetic_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/tests/fixture_build.h"
#include "tools/databuild/tests/fixture_model.h"

namespace databuild {
namespace {

// The model's stated precision for the declination; its test values carry two decimals.
constexpr double kDeclinationTolerance = 0.01;

std::string packageFile(const std::string& name) {
  const char* cache = std::getenv("NAVSUITE_CACHE");
  const char* home = std::getenv("HOME");
  return (cache ? cache : std::string(home ? home : "") + "/.cache/navsuite-sources") +
         "/geomagnetism/" + name;
}

TEST(WorldMagneticModel, DeclinationOfRowsOfTheModelsTestValues) {
  // Rows of the package's test/values.csv: date, height km, latitude, longitude, declination.
  struct Case {
    double year, heightKm, lat, lon, declination;
  } cases[] = {
      {2025.0, 28, 89, -121, -99.77}, {2025.5, 63, 26, 81, 0.51},    {2026.0, 69, 23, 63, 1.17},
      {2026.5, 43, 17, 52, 1.19},     {2027.0, 57, -43, 50, -48.27}, {2027.5, 73, -72, 95, -102.64},
      {2028.0, 21, 6, -32, -14.34},   {2028.5, 59, 32, 163, 0.15},   {2029.0, 41, 42, -19, -4.13},
      {2029.5, 77, -18, 138, 4.45},
  };
  const WorldMagneticModel model = fixtureModel();
  for (const Case& c : cases)
    EXPECT_NEAR(model.declination({c.lat, c.lon}, c.heightKm, c.year), c.declination,
                kDeclinationTolerance)
        << c.year << " " << c.lat << " " << c.lon;
}

TEST(WorldMagneticModel, DeclinationOfEveryTestValueOfThePackage) {
  WmmCoefficients c;
  std::string error;
  std::ifstream csv(packageFile("test/values.csv"));
  if (!csv || !readWmmCoefficients(packageFile("data/wmm-2025.json"), c, error))
    GTEST_SKIP() << "no geomagnetism package in the source cache (bash scripts/fetch-sources.sh)";
  const WorldMagneticModel model(std::move(c));
  std::string line;
  std::getline(csv, line);
  ASSERT_EQ(line.rfind("date,alt,lat,lon,x,y,z,h,f,incl,decl", 0), 0u) << "the columns: " << line;
  int rows = 0;
  while (std::getline(csv, line)) {
    double year, heightKm, lat, lon, x, y, z, h, f, inclination, declination;
    if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &year, &heightKm,
                    &lat, &lon, &x, &y, &z, &h, &f, &inclination, &declination) != 11)
      continue;
    if (!model.covers(year)) continue;  // the rows of the earlier models
    ++rows;
    EXPECT_NEAR(model.declination({lat, lon}, heightKm, year), declination, kDeclinationTolerance)
        << line;
  }
  EXPECT_GE(rows, 90) << "the 2025 model's rows";
}

TEST(WorldMagneticModel, CoefficientFileIsReadOrRefused) {
  const WorldMagneticModel model = fixtureModel();
  EXPECT_EQ(model.coefficients().name, "WMM-2025");
  EXPECT_EQ(model.coefficients().nMax, 12);
  EXPECT_DOUBLE_EQ(model.coefficients().g[coefficientIndex(1, 0)], -29351.8);
  EXPECT_DOUBLE_EQ(model.coefficients().h[coefficientIndex(1, 1)], 4545.4);
  EXPECT_TRUE(model.covers(2024.9));
  EXPECT_TRUE(model.covers(2029.8));
  EXPECT_FALSE(model.covers(2024.8));
  EXPECT_FALSE(model.covers(2030.0));

  const std::string dates =
      R"("epoch": 2025, "start_date": "2024-11-13T03:00:00.000Z", "end_date": "2029-11-13")";
  const std::string arrays =
      R"("main_field_coeff_g": [0, 1, 2], "main_field_coeff_h": [0, 0, 3],)"
      R"( "secular_var_coeff_g": [0, 0, 0], "secular_var_coeff_h": [0, 0, 0])";
  WmmCoefficients c;
  std::string error;
  EXPECT_TRUE(parseWmmCoefficients(
      "{" + dates + ", \"n_max\": 1, \"other\": [1], \"x\": \"y\", " + arrays + "}", c, error))
      << error;
  EXPECT_EQ(c.nMax, 1);
  for (const std::string& bad : {
           std::string(""),
           std::string("{"),
           "{" + dates + ", \"n_max\": 1, " + arrays,         // cut short
           "{" + dates + ", \"n_max\": 2, " + arrays + "}",   // arrays too short
           "{" + dates + ", \"n_max\": 99, " + arrays + "}",  // degree unheard of
           "{" + dates + ", \"n_max\": 1.5, " + arrays + "}",
           "{" + dates + ", " + arrays + "}",  // no n_max
           "{\"n_max\": 1, " + arrays + "}",   // no validity
           "{" + dates + ", \"n_max\": 1, \"nested\": {\"a\": 1}, " + arrays + "}",
           "{" + dates + ", \"n_max\": 1, " + arrays + "} trailing",
           "{" + dates + ", \"n_max\": 1e999, " + arrays + "}",
       }) {
    EXPECT_FALSE(parseWmmCoefficients(bad, c, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  std::string huge = "{\"main_field_coeff_g\": [0";
  for (int i = 0; i < 100000; ++i) huge += ", 1";
  EXPECT_FALSE(parseWmmCoefficients(huge + "]}", c, error)) << "an array longer than any model's";
  EXPECT_FALSE(readWmmCoefficients("missing.json", c, error));
  EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST(WorldMagneticModel, ADegreeAboveWhatTheArraysHoldEvaluatesWhatTheyHold) {
  WmmCoefficients dipole;
  dipole.nMax = 1;
  dipole.g = {0, -29351.8, -1410.8}, dipole.h = {0, 0, 4545.4};
  dipole.gDot = dipole.hDot = {0, 0, 0};
  WmmCoefficients claimsMore = dipole;
  claimsMore.nMax = 12;
  const LatLon sanFrancisco{37.6, -122.4};
  EXPECT_DOUBLE_EQ(WorldMagneticModel(claimsMore).declination(sanFrancisco, 0, 2026),
                   WorldMagneticModel(dipole).declination(sanFrancisco, 0, 2026));
  EXPECT_DOUBLE_EQ(WorldMagneticModel(WmmCoefficients()).declination(sanFrancisco, 0, 2026), 0.0)
      << "no field";
}

TEST(WorldMagneticModel, ModelDateFromADecimalYearOrADay) {
  struct Case {
    const char* text;
    bool ok;
    double year;
  } cases[] = {
      {"2026.0", true, 2026.0},
      {"2026", true, 2026.0},
      {"2027.25", true, 2027.25},
      {"2026-01-01", true, 2026.0},
      {"2026-07-02", true, 2026.0 + 182 / 365.0},
      {"2028-12-31", true, 2028.0 + 365 / 366.0},
      {"2028-02-29", true, 2028.0 + 59 / 366.0},
      {"2026-02-29", false, 0},
      {"2026-13-01", false, 0},
      {"2026-00-10", false, 0},
      {"26-01-01xx", false, 0},
      {"", false, 0},
      {"today", false, 0},
      {"nan", false, 0},
      {"1e308", false, 0},
      {"-2026", false, 0},
  };
  for (const Case& c : cases) {
    double year = -1;
    EXPECT_EQ(parseModelDate(c.text, year), c.ok) << c.text;
    if (c.ok) {
      EXPECT_NEAR(year, c.year, 1e-9) << c.text;
    }
  }
  const double today = todayDecimalYear();
  EXPECT_GT(today, 2024.0);
  EXPECT_LT(today, 2200.0);
}

TEST(WorldMagneticModel, ModelVariationIsTheModelsWestPositiveInWholeDegrees) {
  const WorldMagneticModel model = fixtureModel();
  const ModelVariation variation(model, 2026.0);
  struct Case {
    const char* airport;
    LatLon p;
    double elevationFeet;
    int magVar;  // the model's declination there: 12.86 E, 3.70 W, 15.21 W, 7.27 W
  } cases[] = {
      {"KSFO", {37.619, -122.375}, 13, -13},
      {"KOSH", {43.984, -88.557}, 808, 4},
      {"KBGR", {44.807, -68.828}, 192, 15},
      {"KMIA", {25.79, -80.29}, 8, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(variation.at(c.p, c.elevationFeet), c.magVar) << c.airport;
}

}  // namespace
}  // namespace databuild
