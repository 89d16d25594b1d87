// The winds-aloft fill-in (the editor's INS): 149 waypoints from a briefing log of 100
// forecast stations and the longest station list, on the memory display.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/strfmt.h"
#include "common/wind_station_list.h"
#include "common/work_files.h"
#include "legtune/winds_aloft.h"
#include "platform/display/display.h"

using common::strfmt;

namespace {

std::string stationIdent(int i) { return strfmt("S%02d", i); }

// Five "FEET" tables of 20 stations, every level given, in one set.
std::string hundredStationLog() {
  std::string log = "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n";
  const int levels[] = {3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000, 30000, 34000, 39000, 45000, 53000};
  for (int table = 0; table < 5; ++table) {
    std::string header = "FEET  ";
    for (int s = 0; s < 20; ++s) header += strfmt("%-8s", stationIdent(table * 20 + s).c_str());
    log += header + "\r\n";
    for (int level : levels) {
      std::string line = strfmt("%5d ", level);
      for (int s = 0; s < 20; ++s) line += strfmt("%02d%02d+05 ", (table * 20 + s + level / 3000) % 36, 10 + s);
      log += line + "\r\n";
    }
  }
  return log;
}

// 175 stations on a grid over the route's band; the first 100 are in the log.
std::string stationList() {
  std::string text;
  for (std::size_t i = 0; i < common::kMaxRefStations; ++i)
    text += strfmt("%-4s %2d %5.2f %3d %5.2f %3d\r\n", stationIdent(int(i)).c_str(), 30 + int(i % 7) * 2, 0.0,
                   70 + int(i / 7) * 2, 0.0, int(i % 20) - 10);
  return text;
}

std::string longestRoute() {
  std::string route;
  for (int i = 0; i < common::kMaxWaypoints; ++i) {
    common::Waypoint w;
    w.ident = "LAX";
    w.latitude = 34.0f + i * 0.055f;
    w.longitude = 118.0f - i * 0.31f;
    w.name = "LOS ANGELES";
    w.state = "CA";
    w.navType = "VORTAC";
    w.navClass = 'H';
    route += common::formatWaypoint(w) + "\r\n";
  }
  return route;
}

void FillWindsAloft149Waypoints(benchmark::State& state) {
  char pattern[] = "/tmp/navsuite-bench-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::ofstream("briefer.afp", std::ios::binary) << hundredStationLog();
  std::ofstream("windalft.loc", std::ios::binary) << stationList();
  std::ofstream(common::kRouteFile, std::ios::binary) << longestRoute();
  platform::displayReset();
  common::Endpoint origin;
  origin.ident = "KLAX";
  origin.latitude = 33.9425f;
  origin.longitude = 118.4081f;
  for (auto _ : state)
    if (!fillWindsAloft(8500, origin)) state.SkipWithError("fillWindsAloft wrote nothing");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(FillWindsAloft149Waypoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
