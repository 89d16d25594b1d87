// The navigation log: the leg engine over the longest route, and the whole logcalc process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/navlog/leg_engine.h"
#include "common/plan/work_files.h"

using common::computeNavLog;
using common::FlightParams;
using common::formatWaypoint;
using common::kMaxWaypoints;
using common::kRouteFile;
using common::NavLog;
using common::PlanFiles;
using common::Waypoint;
using common::WaypointForm;
using common::writeEndpointFile;
using common::writeWindFile;

extern char** environ;

namespace {

PlanFiles longestPlan() {
  PlanFiles plan;
  plan.origin.ident = "KLAX";
  plan.origin.name = "LOS ANGELES INTL";
  plan.origin.city = "LOS ANGELES";
  plan.origin.state = "CA";
  plan.origin.fss = "HHR";
  plan.origin.latitude = 33.9425f;
  plan.origin.longitude = 118.4081f;
  plan.origin.magVar = -14;
  plan.origin.elevation = 126;
  plan.origin.ctaf = 133.9f;
  plan.destination = plan.origin;
  plan.destination.ident = "KBOS";
  plan.destination.latitude = 42.3631f;
  plan.destination.longitude = 71.0064f;
  for (int i = 0; i < kMaxWaypoints; ++i) {
    Waypoint w;
    bool fix = i % 3 == 0;
    w.form = fix ? WaypointForm::Intersection : WaypointForm::Navaid;
    w.ident = fix ? "JAMES" : "LAX";
    w.latitude = 34.0f + i * 0.055f;
    w.longitude = 118.0f - i * 0.31f;
    w.navFlag = 'Y';
    w.frequency = 113.6f;
    w.name = "LOS ANGELES";
    w.state = "CA";
    w.navType = "VORTAC";
    w.navClass = 'H';
    w.magVar = 10 - i / 10;
    w.fixType = "R ";
    w.description = "PDZ R032/18";
    plan.waypoints.push_back(w);
    plan.winds.push_back({w.ident, (i * 37) % 360, i % 5 ? 25 : -1});
  }
  plan.winds.push_back({"LAST", 270, 30});
  return plan;
}

FlightParams cruise() {
  FlightParams p;
  p.altitude = 8500;
  p.airspeed = 120;
  p.fuelAmount = 60;
  p.fuelUnit = "G";
  p.climbSpeed = 80;
  p.climbRate = 500;
  p.fuelRate = 9.5f;
  return p;
}

void ComputeNavLog150Legs(benchmark::State& state) {
  PlanFiles plan = longestPlan();
  FlightParams params = cruise();
  for (auto _ : state) {
    NavLog log = computeNavLog(plan, params);
    benchmark::DoNotOptimize(log.totalMinutes);
  }
  state.SetItemsProcessed(state.iterations() * common::kMaxLegs);
}
BENCHMARK(ComputeNavLog150Legs);

// One run of the program as the shell starts it, on the same plan written to disk.
void LogcalcProcess149Waypoints(benchmark::State& state) {
  auto dir =
      std::filesystem::temp_directory_path() / ("navsuite-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  PlanFiles plan = longestPlan();
  std::string error;
  writeEndpointFile(plan.origin, plan.destination, error);
  writeWindFile(plan.winds, error);
  FILE* route = std::fopen(kRouteFile, "wb");
  for (const Waypoint& w : plan.waypoints) std::fprintf(route, "%s\r\n", formatWaypoint(w).c_str());
  std::fclose(route);

  std::string program = std::string(NAVSUITE_BIN) + "/logcalc";
  const char* argv[] = {program.c_str(), "8500", "120", "60", "G", "80", "500", "9.5", nullptr};
  for (auto _ : state) {
    pid_t pid;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0 ||
        waitpid(pid, &status, 0) != pid || status != 0) {
      state.SkipWithError("logcalc failed");
      break;
    }
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}
BENCHMARK(LogcalcProcess149Waypoints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
