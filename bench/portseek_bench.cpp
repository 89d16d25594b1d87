// The whole portseek process over the national apt.dat, against `grep -c -a TEXT` over the
// same file in the same run: the ratio counter is portseek's time over grep's (goal: at most
// 1.5). The data is the apt.dat of the directory named by the first argument, else the
// national build/run (or NAVSUITE_RUN_DIR); without one the benchmark says so and skips.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "aerodata/data_files.h"
#include "bench/process_timer.h"

namespace {

namespace fs = std::filesystem;

fs::path gDataDir;  // holds apt.dat

// Both programs in turn, each iteration; the time shown is portseek's.
void PortseekVersusGrep(benchmark::State& state, const char* text) {
  if (gDataDir.empty()) {
    state.SkipWithError("no national apt.dat (build/run, NAVSUITE_RUN_DIR or argument)");
    return;
  }
  const std::string portseek = std::string(NAVSUITE_BIN) + "/portseek";
  double seekTotal = 0, grepTotal = 0;
  for (auto _ : state) {
    const double seek = timedRun({portseek, text}, gDataDir);
    // grep -c ends with 1 when nothing matched.
    const double grep =
        timedRun({"grep", "-c", "-a", text, aerodata::files::kAirportData}, gDataDir, true, 1);
    if (seek < 0 || grep < 0) {
      state.SkipWithError("portseek or grep failed");
      return;
    }
    state.SetIterationTime(seek);
    seekTotal += seek;
    grepTotal += grep;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["portseek_ms"] = seekTotal / n * 1e3;
  state.counters["grep_ms"] = grepTotal / n * 1e3;
  state.counters["ratio"] = seekTotal / grepTotal;
}

// Few matches, many matches, none.
BENCHMARK_CAPTURE(PortseekVersusGrep, SPRINGS, "SPRINGS")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PortseekVersusGrep, MUNI, "MUNI")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PortseekVersusGrep, ZQXJ, "ZQXJ")->UseManualTime()->Unit(benchmark::kMillisecond);

// The directory of the argument, then the national data of this build (or NAVSUITE_RUN_DIR),
// then the main build's beside the sources.
fs::path findDataDir(int argc, char** argv) {
  if (argc > 1)
    return fs::exists(fs::path(argv[1]) / aerodata::files::kAirportData) ? fs::absolute(argv[1])
                                                                         : fs::path();
  if (fs::path dir = nationalDataDir(); !dir.empty()) return dir;
  const fs::path beside = fs::path(__FILE__).parent_path().parent_path() / "build" / "run";
  return fs::exists(beside / aerodata::files::kAirportData) ? beside : fs::path();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gDataDir = findDataDir(argc, argv);
  if (gDataDir.empty())
    std::fprintf(stderr,
                 "portseek_bench: no national apt.dat found (build/run/apt.dat); skipped\n");
  else
    std::fprintf(
        stderr, "%s/apt.dat: %ju records\n", gDataDir.c_str(),
        static_cast<std::uintmax_t>(fs::file_size(gDataDir / aerodata::files::kAirportData) / 95));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
