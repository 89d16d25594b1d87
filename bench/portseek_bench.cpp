// The whole portseek process over the national apt.dat, against `grep -c -a TEXT` over the
// same file in the same run: the ratio counter is portseek's time over grep's (goal: at most
// 1.5). The data is the national build/run/apt.dat, or the apt.dat (or its directory) named
// by the first argument or by NAVSUITE_APT_DAT; without one the benchmark says so and skips.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path gAptDat;

// Runs argv[0] found on the path or as given, in dir, output to /dev/null; its seconds, or
// a negative number when it did not end with a status the program gives on success.
double timedRun(const std::vector<std::string>& args, const fs::path& dir, bool searchPath) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  const auto start = Clock::now();
  pid_t pid;
  int spawned = searchPath ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                           : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // grep -c says 1 when nothing matched; portseek always 0.
  return WEXITSTATUS(status) <= 1 ? seconds : -1;
}

// Both programs in turn, each iteration; the time shown is portseek's.
void PortseekVersusGrep(benchmark::State& state, const char* text) {
  if (gAptDat.empty()) {
    state.SkipWithError("no national apt.dat (build/run/apt.dat, NAVSUITE_APT_DAT or argument)");
    return;
  }
  const fs::path dir = gAptDat.parent_path();
  const std::string portseek = std::string(NAVSUITE_BIN) + "/portseek";
  double seekTotal = 0, grepTotal = 0;
  for (auto _ : state) {
    const double seek = timedRun({portseek, text}, dir, false);
    const double grep = timedRun({"grep", "-c", "-a", text, gAptDat.string()}, dir, true);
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
BENCHMARK_CAPTURE(PortseekVersusGrep, SPRINGS, "SPRINGS")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PortseekVersusGrep, MUNI, "MUNI")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PortseekVersusGrep, ZQXJ, "ZQXJ")->UseManualTime()->Unit(benchmark::kMillisecond);

// portseek reads "apt.dat" of its working directory: a file of any other name is refused.
fs::path given(const fs::path& p) {
  fs::path file = fs::is_directory(p) ? p / "apt.dat" : p;
  if (file.filename() != "apt.dat") return {};
  return fs::absolute(file);
}

fs::path findAptDat(int argc, char** argv) {
  if (argc > 1) return given(argv[1]);
  if (const char* env = std::getenv("NAVSUITE_APT_DAT")) return given(env);
  // This build's run directory, then the main build's beside the sources.
  const fs::path candidates[] = {
      fs::path(NAVSUITE_BIN) / ".." / "run" / "apt.dat",
      fs::path(__FILE__).parent_path().parent_path() / "build" / "run" / "apt.dat"};
  for (const fs::path& p : candidates)
    if (fs::is_regular_file(p)) return fs::canonical(p);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gAptDat = findAptDat(argc, argv);
  if (gAptDat.empty() || !fs::is_regular_file(gAptDat)) {
    std::fprintf(stderr, "portseek_bench: no national apt.dat found (build/run/apt.dat); skipped\n");
    gAptDat.clear();
  } else {
    std::fprintf(stderr, "apt.dat %s: %ju records\n", gAptDat.c_str(),
                 static_cast<std::uintmax_t>(fs::file_size(gAptDat) / 95));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
