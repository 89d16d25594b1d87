// redrawChart of the densest national view (the one with the most airports, found by
// scanning every view) on the headless graphics target, against the floor of writing the
// 640 x 480 pixels once. Goal: the redraw under 5 ms. The chart files are those of the
// directory named by the first argument, else the national data (bench/national_data.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "aerodata/data_files.h"
#include "bench/national_data.h"
#include "mapdeck/chart/redraw_chart.h"
#include "mapdeck/core/view_keys.h"
#include "platform/base/settings.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/terminal/sixel_image.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = platform::graphics;

fs::path gDataDir;
mapdeck::ChartState gState;
int gAirportsInView = 0;

// The view with the most airports in its bounds.
void findDensestView() {
  int best = -1;
  for (int lat = mapdeck::kViewLatFirst; lat <= mapdeck::kViewLatLast; ++lat)
    for (int lon = mapdeck::kViewLonFirst; lon <= mapdeck::kViewLonLast; ++lon) {
      mapdeck::ChartState probe = gState;
      probe.view.viewLat = lat;
      probe.view.viewLon = lon;
      mapdeck::setViewBounds(probe.view);
      int count = 0;
      mapdeck::forEachVisibleAirport(probe.indexes.airports, probe.view, probe.airports,
                                     [&](const mapdeck::AirportLocation&, gfx::Point) { ++count; });
      if (count > best) {
        best = count;
        gState.view.viewLat = lat;
        gState.view.viewLon = lon;
      }
    }
  gAirportsInView = best;
}

void RedrawDensestView(benchmark::State& state) {
  if (gDataDir.empty()) {
    state.SkipWithError(
        "no national chart files (NAVSUITE_NATIONAL_DIR, NAVSUITE_NATIONAL_DATA or argument)");
    return;
  }
  gState.showPrivate = state.range(0) != 0;
  for (auto _ : state) mapdeck::redrawChart(gState);
  state.counters["viewLat"] = gState.view.viewLat;
  state.counters["viewLon"] = gState.view.viewLon;
  state.counters["airports"] = gAirportsInView;
  state.counters["listed"] = gState.airports.count;
  state.counters["navaids"] = gState.navaids.count;
  state.counters["sixelBytes"] =
      double(gfx::encodeSixel(gfx::frame(), {gfx::kWidth, gfx::kHeight}).size());
}
// 0: the public airports drawn (the start of most views), 1: the private ones.
BENCHMARK(RedrawDensestView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every pixel of the frame written once: what no drawing can beat.
void WritePixelsOnce(benchmark::State& state) {
  std::vector<std::uint8_t> frame(gfx::kWidth * gfx::kHeight);
  std::uint8_t colour = 0;
  for (auto _ : state) {
    std::memset(frame.data(), ++colour & 15, frame.size());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(WritePixelsOnce)->Unit(benchmark::kMillisecond);

fs::path findDataDir(int argc, char** argv) {
  const fs::path dir = argc > 1 ? fs::path(argv[1]) : nationalDataDir();
  if (dir.empty()) return {};
  return fs::exists(dir / aerodata::files::kAirportLocations) ? fs::absolute(dir) : fs::path();
}

// A scratch working directory with the chart files and a headless target.
bool prepare(const fs::path& data) {
  const fs::path work = fs::temp_directory_path() / ("mapdeck-bench-" + std::to_string(::getpid()));
  fs::create_directories(work / "frames");
  for (const char* name :
       {aerodata::files::kAirportLocations, aerodata::files::kAirportCellIndex,
        aerodata::files::kNavaidLocations, aerodata::files::kNavaidLatitudeIndex})
    fs::copy_file(data / name, work / name, fs::copy_options::overwrite_existing);
  std::ofstream(work / "frames" / "events") << "";
  std::ofstream(work / platform::kSettingsFile)
      << "graphics = headless " << (work / "frames").string() << "\n";
  fs::current_path(work);
  if (mapdeck::loadChartIndexes(gState.indexes)) return false;
  if (!gfx::startGraphics()) {
    std::fprintf(stderr, "%s\n", gfx::lastError().c_str());
    return false;
  }
  findDensestView();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gDataDir = findDataDir(argc, argv);
  const fs::path start = fs::current_path();
  if (!gDataDir.empty() && !prepare(gDataDir)) gDataDir.clear();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gDataDir.empty()) {
    gfx::leaveGraphics();
    const fs::path work = fs::current_path();
    fs::current_path(start);
    fs::remove_all(work);
  }
  return 0;
}
