// The whole portseek process over the national apt.dat, against `grep -c -a TEXT` over the
// same file in the same run: the ratio counter is portseek's time over grep's (goal: at most
// 1.5). The data is the apt.dat of the directory named by the first argument, else the
// national data (NAVSUITE_NATIONAL_DIR or NAVSUITE_NATIONAL_DATA); without one the benchmark
// says so and skips.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "aerodata/data_files.h"
#include "bench/national_data.h"
#include "bench/process_timer.h"

namespace {

namespace fs = std::filesystem;

fs::path gDataDir;  // holds apt.dat

// Both programs in turn, each iteration; the time shown is portseek's.
void PortseekVersusGrep(benchmark::State& state, const char* text) {
  if (gDataDir.empty()) {
    state.SkipWithError(
        "no national apt.dat (NAVSUITE_NATIONAL_DIR, NAVSUITE_NATIONAL_DATA or argument)");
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

// The directory of the argument, else the national data of this build.
fs::path findDataDir(int argc, char** argv) {
  if (argc > 1)
    return fs::exists(fs::path(argv[1]) / aerodata::files::kAirportData) ? fs::absolute(argv[1])
                                                                         : fs::path();
  return nationalDataDir();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gDataDir = findDataDir(argc, argv);
  if (gDataDir.empty())
    std::fprintf(stderr,
                 "portseek_bench: no national apt.dat found (NAVSUITE_NATIONAL_DIR); skipped\n");
  else
    std::fprintf(
        stderr, "%s/apt.dat: %ju records\n", gDataDir.c_str(),
        static_cast<std::uintmax_t>(fs::file_size(gDataDir / aerodata::files::kAirportData) / 95));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
