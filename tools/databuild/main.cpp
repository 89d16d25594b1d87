// databuild: builds every data file the suite reads from the FlightGear navigation data, the
// city/state source and the World Magnetic Model's coefficients, or from the FAA's 28-day NASR
// subscription and the model, into a directory, with the data cycle file beside them.
//
//   databuild --apt apt.dat.gz --nav nav.dat.gz --fix fix.dat.gz --awy awy.dat.gz
//             --cities airports.sqlite --wmm wmm-2025.json [--date DATE] [--out DIR]
//   databuild --nasr ZIP_OR_FOLDER DIR [--wmm wmm-2025.json] [--date DATE]
//
// Without --wmm the NASR form takes the model installed with the data (wmm-2025.json, found
// as every data file is), so a pilot builds a new cycle with the subscription and a folder.
//
// Without --out it writes into the installed data directory beside its own bin/ (the
// share/navsuite the installed programs read), refreshing an installed suite's data; when
// there is none (not installed) it refuses.
//
// "--" ends the options: ZIP_OR_FOLDER and DIR, the NASR form's operands, come after it
// when one begins with "-" ("databuild --nasr --wmm FILE -- -cycle- DIR").
//
// DATE, the World Magnetic Model's date for the magnetic variation, is a decimal year
// ("2026.0") or a day ("2026-03-15"); without it, today (UTC).
//
// Exit status 0 when built, 1 for a bad command line, a source that cannot be read or a build
// refused (build_checks.h), 2 when the output cannot be written.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/text/data_path.h"
#include "platform/base/program_options.h"
#include "tools/databuild/build_pipeline.h"
#include "tools/databuild/world_magnetic_model.h"

namespace {

// The World Magnetic Model's coefficients as they are installed beside the data.
constexpr const char* kModelFile = "wmm-2025.json";

const platform::ProgramHelp kHelp{
    .name = "databuild",
    .synopsis =
        "databuild --apt FILE --nav FILE --fix FILE --awy FILE --cities FILE --wmm FILE\n"
        "          [--date YEAR|YYYY-MM-DD] [--out DIR]\n"
        "databuild --nasr ZIP_OR_FOLDER DIR [--wmm FILE] [--date YEAR|YYYY-MM-DD]",
    .description =
        "Builds every data file the suite reads (databases and their indexes, the chart's\n"
        "files, the winds-aloft stations) into DIR from FlightGear's apt.dat, nav.dat,\n"
        "fix.dat and awy.dat (gzipped or not), the city/state SQLite database and the World\n"
        "Magnetic Model's coefficients (JSON), or with --nasr from the FAA's 28-day NASR\n"
        "subscription (its zip or the folder of its CSV files), there with the installed\n"
        "model when --wmm is not given. Without --out it writes into the installed data\n"
        "directory. --date is the model's date for the magnetic\n"
        "variation, a decimal year (2026.0) or a day; without it, today (UTC).",
    .files =
        "DIR/apt.idx apt.dat rwy.dat freq.idx freq.dat   airports\n"
        "DIR/nav.idx nav.dat intx.idx intx.dat           navaids and intersections\n"
        "DIR/low.idx low.dat jet.idx jet.dat             airways\n"
        "DIR/apt.ldx apt.loc nav.ldx nav.loc nav2low.xrf nav2jet.xrf   the chart's files\n"
        "DIR/windalft.loc                                the winds-aloft stations\n"
        "DIR/cycle.txt                                   the data cycle",
    .exitStatus =
        "0    built\n"
        "1    a bad command line, an unknown option, a source that cannot be read, or a\n"
        "     build refused (no airports, navaids or airways, or more than 5 % of a\n"
        "     file's records not understood): nothing is written\n"
        "2    the output cannot be written",
    .ownOptions = {"--apt", "--nav", "--fix", "--awy", "--cities", "--wmm", "--date", "--out"},
    .ownFlags = {"--nasr"},
    // A bad command line has always ended with 1, an unknown option with it.
    .refusedStatus = 1,
};

void usage() {
  std::fputs(
      "usage: databuild --apt FILE --nav FILE --fix FILE --awy FILE --cities FILE --wmm FILE"
      " [--date YEAR|YYYY-MM-DD] [--out DIR]\n"
      "       databuild --nasr ZIP_OR_FOLDER DIR [--wmm FILE] [--date YEAR|YYYY-MM-DD]\n",
      stderr);
}

void printSummary(const databuild::BuiltData& data, const databuild::SourceReport& report) {
  std::size_t runways = 0, frequencies = 0, victor = 0, jet = 0;
  for (const auto& a : data.airports) {
    runways += a.runways.size();
    frequencies += a.hasFrequencies ? 1 : 0;
  }
  for (const auto& w : data.airways) (w.jet ? jet : victor) += 1;
  std::printf(
      "airports %zu, runways %zu, frequency records %zu, navaids %zu, intersections %zu, "
      "victor airways %zu, jet routes %zu, wind stations %zu\n",
      data.airports.size(), runways, frequencies, data.navaids.size(), data.intersections.size(),
      victor, jet, data.windStations.size());
  if (!data.windIdentsLeftOut.empty()) {
    std::printf("winds-aloft idents left out:");
    for (const auto& ident : data.windIdentsLeftOut) std::printf(" %s", ident.c_str());
    std::printf("\n");
  }
  const char* names[5] = {"apt", "nav", "fix", "awy", "cities"};
  for (int i = 0; i < 5; ++i)
    if (report.skippedLines[i] > 0)
      std::printf("%s: %zu lines not understood, skipped\n", names[i], report.skippedLines[i]);
  if (report.skippedNasrRecords > 0)
    std::printf("NASR: %zu records not understood, skipped\n", report.skippedNasrRecords);
  if (data.cycle) std::printf("data cycle %s\n", data.cycle->text().c_str());
}

// What the command line asks for.
struct Options {
  databuild::SourcePaths paths;
  std::string outDir, date, subscription;
  bool nasr = false;
};

// The options that take a value, and where each value goes.
struct ValueOption {
  const char* name;
  std::string* target;
  bool nasrToo;  // also in the NASR form
};

// The command line's sources and options; false, after the usage, for a bad one. The NASR
// form's ZIP_OR_FOLDER and DIR are its operands: after --nasr, or after "--" when one looks
// like an option. Words from operandsFrom on came after a "--": none is an option.
bool readCommandLine(int argc, char** argv, int operandsFrom, Options& o) {
  databuild::SourcePaths& paths = o.paths;
  const ValueOption valueOptions[] = {
      {"--apt", &paths.apt, false},       {"--nav", &paths.nav, false},
      {"--fix", &paths.fix, false},       {"--awy", &paths.awy, false},
      {"--cities", &paths.cities, false}, {"--wmm", &paths.wmm, true},
      {"--date", &o.date, true},          {"--out", &o.outDir, false},
  };
  std::vector<std::string> operands;
  std::vector<const ValueOption*> given;
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (i >= operandsFrom) {
      operands.push_back(word);
      continue;
    }
    if (!std::strcmp(word, "--nasr")) {
      o.nasr = true;
      continue;
    }
    const ValueOption* option = nullptr;
    for (const ValueOption& v : valueOptions)
      if (!std::strcmp(word, v.name)) option = &v;
    if (option == nullptr) {
      if (word[0] == '-' && word[1] != '\0') {  // an option takeStandardOptions let by
        usage();
        return false;
      }
      operands.push_back(word);
      continue;
    }
    if (i + 1 >= argc) {
      usage();
      return false;
    }
    *option->target = argv[++i];
    given.push_back(option);
  }
  for (const ValueOption* option : given)
    if (o.nasr && !option->nasrToo) {
      usage();
      return false;
    }
  if (operands.size() != (o.nasr ? 2u : 0u)) {
    usage();
    return false;
  }
  if (o.nasr) {
    o.subscription = operands[0];
    o.outDir = operands[1];
  }
  return true;
}

// The model installed with the data; false, after saying so and the usage, when there is none.
bool findInstalledModel(std::string& wmm) {
  wmm = common::dataFilePath(kModelFile);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(wmm, ec)) {
    std::fprintf(stderr, "databuild: no %s in the data directories; name the model with --wmm\n",
                 kModelFile);
    usage();
    return false;
  }
  return true;
}

bool hasEverySource(const Options& o) {
  const databuild::SourcePaths& paths = o.paths;
  return o.nasr ? !paths.wmm.empty()
                : !(paths.apt.empty() || paths.nav.empty() || paths.fix.empty() ||
                    paths.awy.empty() || paths.cities.empty() || paths.wmm.empty());
}

// The installed data directory; false, after saying so, when there is none.
bool findInstalledDataDirectory(std::string& outDir) {
  // Only into a data directory the install made: a databuild in a build tree has none, and
  // one created beside it would be read by nothing.
  outDir = common::installedDataDirectory();
  std::error_code ec;
  if (outDir.empty() || !std::filesystem::is_directory(outDir, ec)) {
    std::fprintf(stderr, "databuild: no installed data directory %s; name one with --out\n",
                 outDir.c_str());
    return false;
  }
  return true;
}

// Builds the data and writes it; the exit status.
int buildAndWrite(const Options& o, double modelYear) {
  databuild::BuiltData data;
  databuild::SourceReport report;
  std::string error;
  const bool built =
      o.nasr ? databuild::buildNasrData(o.subscription, o.paths.wmm, modelYear, data, report, error)
             : databuild::buildData(o.paths, modelYear, data, report, error);
  // A build with too much not understood, or without airports, navaids or airways, would
  // leave the pilot worse off than the data it replaces: refused before anything is written.
  if (built) error = databuild::buildRefusal(report.files, data);
  if (!built || !error.empty()) {
    std::fprintf(stderr, "databuild: %s\n", error.c_str());
    return 1;
  }
  databuild::OutputFiles files = databuild::writeData(data);
  if (!files.error.empty() || !databuild::writeOutputFiles(files, o.outDir, error)) {
    std::fprintf(stderr, "databuild: %s\n",
                 files.error.empty() ? error.c_str() : files.error.c_str());
    return 2;
  }
  printSummary(data, report);
  std::printf("data written to %s\n", o.outDir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int operandsFrom = platform::takeStandardOptions(argc, argv, kHelp);
  Options o;
  if (!readCommandLine(argc, argv, operandsFrom, o)) return 1;
  if (o.nasr && o.paths.wmm.empty() && !findInstalledModel(o.paths.wmm)) return 1;
  if (!hasEverySource(o)) {
    usage();
    return 1;
  }
  if (o.outDir.empty() && !findInstalledDataDirectory(o.outDir)) return 1;
  double modelYear = databuild::todayDecimalYear();
  if (!o.date.empty() && !databuild::parseModelDate(o.date, modelYear)) {
    std::fprintf(stderr, "databuild: --date %s is neither a decimal year nor YYYY-MM-DD\n",
                 o.date.c_str());
    usage();
    return 1;
  }
  return buildAndWrite(o, modelYear);
}
