#include "tools/databuild/build_pipeline.h"

#include <thread>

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

namespace databuild {

bool readSources(const SourcePaths& paths, Sources& sources, SourceReport& report, std::string& error) {
  ParseResult results[5];
  // apt.dat is by far the largest; the others are read beside it.
  std::thread apt([&] { results[0] = readAirportSource(paths.apt, sources.airports); });
  std::thread rest([&] {
    results[1] = readNavaidSource(paths.nav, sources.navaids);
    results[2] = readFixSource(paths.fix, sources.fixes);
    results[3] = readAirwaySource(paths.awy, sources.segments);
    results[4] = readCitySource(paths.cities, sources.cities);
  });
  apt.join();
  rest.join();
  for (int i = 0; i < 5; ++i) {
    report.skippedLines[i] = results[i].skipped;
    if (!results[i].ok) {
      error = results[i].error;
      return false;
    }
  }
  return true;
}

BuiltData deriveData(const Sources& sources) {
  BuiltData data;
  UsArea area(sources.cities);
  VariationModel variation(sources.navaids);
  data.navaids = deriveNavaids(sources.navaids, area, variation);
  std::thread airways([&] {
    data.airways = chainAirways(sources.segments, area);
    data.intersections = deriveIntersections(sources.fixes, data.airways, data.navaids, area);
  });
  data.airports = deriveAirports(sources.airports, sources.cities, area, variation, data.navaids);
  airways.join();
  deriveWindStations(data, sources.cities, variation);
  return data;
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
