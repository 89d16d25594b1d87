// databuild: builds every data file the suite reads from the FlightGear navigation data, the
// city/state source and the World Magnetic Model's coefficients, into a directory.
//
//   databuild --apt apt.dat.gz --nav nav.dat.gz --fix fix.dat.gz --awy awy.dat.gz
//             --cities airports.sqlite --wmm wmm-2025.json [--date DATE] [--out DIR]
//
// Without --out it writes into the installed data directory beside its own bin/ (the
// share/navsuite the installed programs read), refreshing an installed suite's data; when
// there is none (not installed) it refuses.
//
// DATE, the World Magnetic Model's date for the airports' variation, is a decimal year
// ("2026.0") or a day ("2026-03-15"); without it, today (UTC).
//
// Exit status 0 when built, 1 for a bad command line or a source that cannot be read,
// 2 when the output cannot be written.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/text/data_path.h"
#include "tools/databuild/build_pipeline.h"
#include "tools/databuild/world_magnetic_model.h"

namespace {

void usage() {
  std::fputs("usage: databuild --apt FILE --nav FILE --fix FILE --awy FILE --cities FILE --wmm FILE"
             " [--date YEAR|YYYY-MM-DD] [--out DIR]\n",
             stderr);
}

void printSummary(const databuild::BuiltData& data, const databuild::SourceReport& report) {
  std::size_t runways = 0, frequencies = 0, victor = 0, jet = 0;
  for (const auto& a : data.airports) {
    runways += a.runways.size();
    frequencies += a.hasFrequencies ? 1 : 0;
  }
  for (const auto& w : data.airways) (w.jet ? jet : victor) += 1;
  std::printf("airports %zu, runways %zu, frequency records %zu, navaids %zu, intersections %zu, "
              "victor airways %zu, jet routes %zu, wind stations %zu\n",
              data.airports.size(), runways, frequencies, data.navaids.size(),
              data.intersections.size(), victor, jet, data.windStations.size());
  if (!data.windIdentsLeftOut.empty()) {
    std::printf("winds-aloft idents left out:");
    for (const auto& ident : data.windIdentsLeftOut) std::printf(" %s", ident.c_str());
    std::printf("\n");
  }
  const char* names[5] = {"apt", "nav", "fix", "awy", "cities"};
  for (int i = 0; i < 5; ++i)
    if (report.skippedLines[i] > 0)
      std::printf("%s: %zu lines not understood, skipped\n", names[i], report.skippedLines[i]);
}

}  // namespace

int main(int argc, char** argv) {
  databuild::SourcePaths paths;
  std::string outDir, date;
  for (int i = 1; i < argc; ++i) {
    std::string* target = nullptr;
    if (!std::strcmp(argv[i], "--apt")) target = &paths.apt;
    else if (!std::strcmp(argv[i], "--nav")) target = &paths.nav;
    else if (!std::strcmp(argv[i], "--fix")) target = &paths.fix;
    else if (!std::strcmp(argv[i], "--awy")) target = &paths.awy;
    else if (!std::strcmp(argv[i], "--cities")) target = &paths.cities;
    else if (!std::strcmp(argv[i], "--wmm")) target = &paths.wmm;
    else if (!std::strcmp(argv[i], "--date")) target = &date;
    else if (!std::strcmp(argv[i], "--out")) target = &outDir;
    if (target == nullptr || i + 1 >= argc) {
      usage();
      return 1;
    }
    *target = argv[++i];
  }
  if (paths.apt.empty() || paths.nav.empty() || paths.fix.empty() || paths.awy.empty() ||
      paths.cities.empty() || paths.wmm.empty()) {
    usage();
    return 1;
  }
  if (outDir.empty()) {
    // Only into a data directory the install made: a databuild in a build tree has none, and
    // one created beside it would be read by nothing.
    outDir = common::installedDataDirectory();
    std::error_code ec;
    if (outDir.empty() || !std::filesystem::is_directory(outDir, ec)) {
      std::fprintf(stderr, "databuild: no installed data directory %s; name one with --out\n", outDir.c_str());
      return 1;
    }
  }
  double modelYear = databuild::todayDecimalYear();
  if (!date.empty() && !databuild::parseModelDate(date, modelYear)) {
    std::fprintf(stderr, "databuild: --date %s is neither a decimal year nor YYYY-MM-DD\n", date.c_str());
    usage();
    return 1;
  }

  databuild::BuiltData data;
  databuild::SourceReport report;
  std::string error;
  if (!databuild::buildData(paths, modelYear, data, report, error)) {
    std::fprintf(stderr, "databuild: %s\n", error.c_str());
    return 1;
  }
  databuild::OutputFiles files = databuild::writeData(data);
  if (!files.error.empty() || !databuild::writeOutputFiles(files, outDir, error)) {
    std::fprintf(stderr, "databuild: %s\n", files.error.empty() ? error.c_str() : files.error.c_str());
    return 2;
  }
  printSummary(data, report);
  std::printf("data written to %s\n", outDir.c_str());
  return 0;
}
