// The winds-aloft fill-in (the editor's INS): 149 waypoints from a briefing log of 100
// forecast stations and the longest station list, on the memory display.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ins_inputs.h"
#include "common/plan/work_files.h"
#include "common/winds/wind_station_list.h"
#include "legtune/winds_aloft.h"
#include "platform/display/display.h"

using legtune::fillWindsAloft;

namespace {

void FillWindsAloft149Waypoints(benchmark::State& state) {
  // A writable array, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/navsuite-bench-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  // Each temporary stream closes at the end of its statement, so the three files are complete on
  // disk before the timed loop starts.
  std::ofstream(common::kBriefingLogFile, std::ios::binary) << ins_inputs::hundredStationLog();
  std::ofstream(common::kWindStationFile, std::ios::binary) << ins_inputs::stationList();
  std::ofstream(common::kRouteFile, std::ios::binary) << ins_inputs::longestRoute();
  platform::displayReset();
  const common::Endpoint origin = ins_inputs::origin();
  // The call gets only the altitude and the origin; the other inputs are the files written above
  // under their fixed names, so the current directory must stay dir until the loop ends.
  for (auto _ : state)
    if (!fillWindsAloft(8500, origin)) state.SkipWithError("fillWindsAloft wrote nothing");
  // Goes back first, so the process is not left in a deleted directory.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(FillWindsAloft149Waypoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
