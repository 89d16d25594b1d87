// INS as the pilot meets it: the whole legtune process on a pseudo-terminal, in a scratch
// directory with the longest route (149 waypoints), a 100-station briefing log and the
// longest station list. Each run is timed from the start of legtune to "planwind.$$$"
// written after INS; ESC twice then ends it. Counters: the list first shown ("list_shown_ms")
// and the process ended ("to_exit_ms", with the wait that tells a lone ESC from a key's
// sequence), from the same start.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ins_inputs.h"
#include "common/plan/work_files.h"
#include "common/winds/wind_station_list.h"
#include "legtune/messages.h"
#include "tests/harness/program_session.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using harness::Key;

namespace {

// The planwind.$$$ of the whole route: the origin and every waypoint.
constexpr int kWindLines = common::kMaxWaypoints + 1;

// The work files, written once with the suite's own writers, copied into every run.
class InputDir {
 public:
  InputDir() {
    std::string pattern = (fs::temp_directory_path() / "navsuite-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    std::string error;
    ok_ = common::writeEndpointFile(ins_inputs::origin(), ins_inputs::destination(), error);
    std::ofstream(common::kRouteFile, std::ios::binary) << ins_inputs::longestRoute();
    std::ofstream(common::kWindStationFile, std::ios::binary) << ins_inputs::stationList();
    std::ofstream(common::kBriefingLogFile, std::ios::binary)
        << ins_inputs::hundredStationLog();  // dated today
    fs::current_path(previous);
    fs::copy_file(fs::path(NAVSUITE_SCREENS_DIR) / legtune::kImageFile, dir_ / legtune::kImageFile);
  }
  ~InputDir() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  InputDir(const InputDir&) = delete;
  InputDir& operator=(const InputDir&) = delete;
  bool ok() const { return ok_; }
  std::vector<fs::path> files() const {
    std::vector<fs::path> all;
    for (const auto& entry : fs::directory_iterator(dir_)) all.push_back(entry.path());
    return all;
  }

 private:
  fs::path dir_;
  bool ok_ = false;
};

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times of one run from the start of legtune, in ms.
struct RunTimes {
  double listShown = 0, windsWritten = 0, exited = 0;
};

// One run: start, INS, ESC twice. Returns what went wrong, or null.
const char* runOnce(const InputDir& inputs, RunTimes& times) {
  harness::Session s({.program = NAVSUITE_BIN "/legtune",
                      .args = {"08500"},
                      .copyFiles = inputs.files(),
                      .start = false});
  const auto started = Clock::now();
  s.start();
  // INS once the list is up, as the pilot presses it: a key sent before the program has set
  // the terminal up would be echoed by the pseudo-terminal.
  if (!s.waitUntil([&] {
        return s.displayAt(4, 3, 4) == "KLAX" && s.cursorRow() == 4 && s.cursorCol() == 2;
      }))
    return "the list did not show";
  times.listShown = msSince(started);
  s.press(Key::Ins);
  if (!s.waitUntil([&] { return lineCount(s.readFile(common::kWindFile)) == kWindLines; }, 10000))
    return "INS wrote no planwind.$$$ for the whole route";
  times.windsWritten = msSince(started);
  if (s.readFile(common::kWindFile).find(" -1") != std::string::npos)
    return "a point found no forecast";
  s.press(Key::Esc);
  if (!s.waitForDisplayText("Hit ESC again if you really want to exit")) return "no exit prompt";
  s.press(Key::Esc);
  if (s.waitExit() != 0) return "legtune did not end with status 0";
  times.exited = msSince(started);
  return nullptr;
}

void LegtuneInsOn149Waypoints(benchmark::State& state) {
  const InputDir inputs;
  if (!inputs.ok()) return state.SkipWithError("origdest.$$$ not written");
  RunTimes total;
  for (auto _ : state) {
    RunTimes times;
    if (const char* fault = runOnce(inputs, times)) {
      state.SkipWithError(fault);
      break;
    }
    state.SetIterationTime(times.windsWritten / 1000);
    total.listShown += times.listShown;
    total.exited += times.exited;
  }
  const double runs = double(state.iterations());
  if (runs > 0) {
    state.counters["list_shown_ms"] = total.listShown / runs;
    state.counters["to_exit_ms"] = total.exited / runs;
  }
}
BENCHMARK(LegtuneInsOn149Waypoints)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
