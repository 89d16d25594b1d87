#include "tools/databuild/build_pipeline.h"

#include <cstdio>
#include <thread>
#include <utility>

#include "tools/databuild/airway_fixes.h"
#include "tools/databuild/chain_airways.h"
#include "tools/databuild/chart_writers.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/derive_airports.h"
#include "tools/databuild/derive_intersections.h"
#include "tools/databuild/derive_navaids.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/us_area.h"
#include "tools/databuild/wind_stations.h"
#include "tools/databuild/wmm_coefficients.h"
#include "tools/databuild/world_magnetic_model.h"

namespace databuild {

namespace {

std::string yearText(double year) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", year);
  return text;
}

}  // namespace

bool buildData(const SourcePaths& paths, double modelYear, BuiltData& data, SourceReport& report,
               std::string& error) {
  WmmCoefficients coefficients;
  if (!readWmmCoefficients(paths.wmm, coefficients, error)) return false;
  const WorldMagneticModel model(std::move(coefficients));
  if (!model.covers(modelYear)) {
    error = "the model date " + yearText(modelYear) + " lies outside " + yearText(model.coefficients().validFrom) +
            " to " + yearText(model.coefficients().validTo) + ", the validity of " + paths.wmm;
    return false;
  }

  // apt.dat is by far the largest source and only the airports need it: it is read on its
  // own thread while the other sources are read and the navaids, airways and intersections
  // are derived.
  std::vector<SourceAirport> airports;
  ParseResult aptResult;
  std::thread aptReader([&] { aptResult = readAirportSource(paths.apt, airports); });

  Sources s;
  ParseResult results[4] = {readNavaidSource(paths.nav, s.navaids), readFixSource(paths.fix, s.fixes),
                            readAirwaySource(paths.awy, s.segments), readCitySource(paths.cities, s.cities)};
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    report.skippedLines[i + 1] = results[i].skipped;
    if (ok && !results[i].ok) error = results[i].error, ok = false;
  }
  UsArea area(s.cities);
  VariationModel variation(s.navaids);
  if (ok) {
    data.navaids = deriveNavaids(s.navaids, area, variation);
    data.airways = chainAirways(s.segments, area);
    data.intersections = deriveIntersections(s.fixes, data.airways, data.navaids, area);
    completeAirwayFixes(data, area, variation);
  }
  aptReader.join();
  report.skippedLines[0] = aptResult.skipped;
  if (ok && !aptResult.ok) error = aptResult.error, ok = false;
  if (!ok) return false;
  AirportVariation airportVariation(model, modelYear);
  data.airports = deriveAirports(airports, s.cities, area, airportVariation, data.navaids);
  deriveWindStations(data, s.cities, airportVariation);
  return true;
}

OutputFiles writeData(const BuiltData& data) {
  OutputFiles out;
  writeAirportFiles(data.airports, out);
  writeFrequencyFiles(data.airports, out);
  writeFixFiles(data.navaids, data.intersections, out);
  writeAirwayFiles(data.airways, out);
  writeAirportChartFiles(data.airports, out);
  writeNavaidChartFiles(data.navaids, out);
  writeCrossReferenceFiles(data.airways, out);
  writeWindStationFile(data.windStations, out);
  return out;
}

}  // namespace databuild
