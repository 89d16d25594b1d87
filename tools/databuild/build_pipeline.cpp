#include "tools/databuild/build_pipeline.h"

#include <cstdio>
#include <memory>
#include <thread>
#include <utility>

#include "common/text/data_cycle.h"
#include "tools/databuild/airac_cycle.h"
#include "tools/databuild/airway_fixes.h"
#include "tools/databuild/chain_airways.h"
#include "tools/databuild/chart_writers.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/derive_airports.h"
#include "tools/databuild/derive_intersections.h"
#include "tools/databuild/derive_navaids.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/nasr_source.h"
#include "tools/databuild/nasr_subscription.h"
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

// The model for the variation on modelYear; nothing, with error, when it cannot be read
// or is not valid then.
std::unique_ptr<WorldMagneticModel> readModel(const std::string& wmmPath, double modelYear,
                                              std::string& error) {
  WmmCoefficients coefficients;
  if (!readWmmCoefficients(wmmPath, coefficients, error)) return nullptr;
  auto model = std::make_unique<WorldMagneticModel>(std::move(coefficients));
  if (!model->covers(modelYear)) {
    error = "the model date " + yearText(modelYear) + " lies outside " +
            yearText(model->coefficients().validFrom) + " to " +
            yearText(model->coefficients().validTo) + ", the validity of " + wmmPath;
    return nullptr;
  }
  return model;
}

void deriveEnroute(const Sources& s, const UsArea& area, const ModelVariation& variation,
                   BuiltData& data) {
  data.navaids = deriveNavaids(s.navaids, area, variation);
  data.airways = chainAirways(s.segments, area);
  data.intersections = deriveIntersections(s.fixes, data.airways, data.navaids, area);
  completeAirwayFixes(data, area, variation);
}

void deriveTerminal(const std::vector<SourceAirport>& airports, const Sources& s,
                    const UsArea& area, const ModelVariation& variation, BuiltData& data) {
  data.airports = deriveAirports(airports, s.cities, area, variation, data.navaids);
  deriveWindStations(data, s.cities, variation);
}

}  // namespace

bool buildData(const SourcePaths& paths, double modelYear, BuiltData& data, SourceReport& report,
               std::string& error) {
  auto model = readModel(paths.wmm, modelYear, error);
  if (!model) return false;

  // apt.dat is by far the largest source and only the airports need it: it is read on its
  // own thread while the other sources are read and the navaids, airways and intersections
  // are derived.
  std::vector<SourceAirport> airports;
  ParseResult aptResult;
  std::string versionLine;
  std::thread aptReader([&] { aptResult = readAirportSource(paths.apt, airports, &versionLine); });

  Sources s;
  ParseResult results[4] = {
      readNavaidSource(paths.nav, s.navaids), readFixSource(paths.fix, s.fixes),
      readAirwaySource(paths.awy, s.segments), readCitySource(paths.cities, s.cities)};
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    report.skippedLines[i + 1] = results[i].skipped;
    if (ok && !results[i].ok) error = results[i].error, ok = false;
  }
  UsArea area(s.cities);
  const ModelVariation variation(*model, modelYear);
  if (ok) deriveEnroute(s, area, variation, data);
  aptReader.join();
  report.skippedLines[0] = aptResult.skipped;
  if (ok && !aptResult.ok) error = aptResult.error, ok = false;
  if (!ok) return false;
  using Yields = FileTally::Yields;
  const std::string* names[5] = {&paths.apt, &paths.nav, &paths.fix, &paths.awy, &paths.cities};
  const Yields yields[5] = {Yields::airports, Yields::navaids, Yields::other, Yields::airways,
                            Yields::other};
  for (int i = 0; i < 5; ++i) {
    const ParseResult& r = i == 0 ? aptResult : results[i - 1];
    report.files.push_back({*names[i], r.records, r.skipped, yields[i]});
  }
  deriveTerminal(airports, s, area, variation, data);
  data.cycle = flightGearCycle(versionLine);
  return true;
}

bool buildNasrData(const std::string& subscription, const std::string& wmmPath, double modelYear,
                   BuiltData& data, SourceReport& report, std::string& error) {
  auto model = readModel(wmmPath, modelYear, error);
  if (!model) return false;
  NasrSubscription files;
  if (!files.open(subscription, error)) return false;
  Sources s;
  std::vector<SourceAirport> airports;
  common::DataCycle cycle;
  if (!readNasrAirports(files.csvDir(), airports, s.cities, cycle, report.files, error) ||
      !readNasrEnroute(files.csvDir(), s, report.files, error)) {
    files.nameTheZip(error);
    return false;
  }
  for (const FileTally& f : report.files) report.skippedNasrRecords += f.refused + f.unplaced;
  UsArea area(s.cities);
  const ModelVariation variation(*model, modelYear);
  deriveEnroute(s, area, variation, data);
  deriveTerminal(airports, s, area, variation, data);
  data.cycle = cycle;
  return true;
}

OutputFiles writeData(const BuiltData& data) {
  // The writers read the data only, each into files of its own: the two largest on threads
  // of their own, the set then gathered in this order.
  OutputFiles part[8];
  std::thread airportFiles([&] { writeAirportFiles(data.airports, part[0]); });
  std::thread airportChart([&] { writeAirportChartFiles(data.airports, part[4]); });
  writeFrequencyFiles(data.airports, part[1]);
  writeFixFiles(data.navaids, data.intersections, part[2]);
  writeAirwayFiles(data.airways, part[3]);
  writeNavaidChartFiles(data.navaids, part[5]);
  writeCrossReferenceFiles(data.airways, part[6]);
  writeWindStationFile(data.windStations, part[7]);
  airportFiles.join();
  airportChart.join();
  OutputFiles out;
  for (OutputFiles& p : part) {
    for (auto& file : p.files) out.files.push_back(std::move(file));
    for (auto& name : p.absent) out.absent.push_back(std::move(name));
    if (out.error.empty()) out.error = std::move(p.error);
  }
  if (data.cycle)
    out.add(common::kDataCycleFile, common::dataCycleLine(*data.cycle));
  else
    out.leaveOut(common::kDataCycleFile);
  return out;
}

}  // namespace databuild
