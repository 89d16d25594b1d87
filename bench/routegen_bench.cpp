// The whole routegen process expanding LAX V16 BOS (143 waypoints) on the national data.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "aerodata/data_files.h"
#include "bench/national_data.h"
#include "bench/process_timer.h"

namespace {

namespace fs = std::filesystem;

void RoutegenLaxV16Bos(benchmark::State& state) {
  fs::path data = nationalDataDir();
  if (data.empty()) {
    state.SkipWithError("no national data (NAVSUITE_NATIONAL_DIR or NAVSUITE_NATIONAL_DATA)");
    return;
  }
  // A scratch directory with links to the databases: routegen writes its file there.
  fs::path dir = fs::temp_directory_path() / "navsuite-routegen-bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  namespace files = aerodata::files;
  for (const char* name : {files::kNavaidIndex, files::kNavaidData, files::kIntersectionIndex,
                           files::kIntersectionData, files::kLowAirwayIndex, files::kLowAirwayData,
                           files::kJetAirwayIndex, files::kJetAirwayData})
    fs::create_symlink(data / name, dir / name);
  const std::string program = std::string(NAVSUITE_BIN) + "/routegen";
  for (auto _ : state) {
    double seconds = timedRun({program, "LAX", "V16", "BOS"}, dir);
    if (seconds < 0) {
      state.SkipWithError("routegen failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  fs::remove_all(dir);
}
BENCHMARK(RoutegenLaxV16Bos)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
