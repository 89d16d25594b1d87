#include "tests/modem_sim/sim_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/settings.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

extern char** environ;

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

SimProcess::SimProcess(const std::vector<std::string>& options) {
  std::vector<std::string> args = {
      programPath("modem_sim"), "--link",  "sim.link", "--record-in", "sim.in",
      "--record-out",           "sim.out", "--events", "sim.events"};
  args.insert(args.end(), options.begin(), options.end());
  std::error_code ignored;
  std::filesystem::remove("sim.link", ignored);  // a link file of an earlier run here
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The path comes through the link file; the copy on standard output is for people.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    pid_ = -1;
    return;
  }
  if (!waitFor([] { return ScratchDir::exists("sim.link"); })) return;
  std::string link = ScratchDir::read("sim.link");
  while (!link.empty() && link.back() == '\n') link.pop_back();
  slave_ = link;
  ScratchDir::write("platform.cfg", "serial1 = " + slave_ + "\n");
  platform::forgetSettings();
}

SimProcess::~SimProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  platform::forgetSettings();
}

bool SimProcess::waitExit(int timeoutMs) {
  if (pid_ <= 0) return true;
  for (int waited = 0;; waited += 5) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return true;
    }
    if (waited >= timeoutMs) return false;
    sleepMs(5);
  }
}

std::string SimProcess::received() { return ScratchDir::read("sim.in"); }
std::string SimProcess::sent() { return ScratchDir::read("sim.out"); }
std::string SimProcess::events() { return ScratchDir::read("sim.events"); }
