#pragma once
// modem_sim run for one test in the current directory: started with the given options, its
// slave made serial1 in platform.cfg, stopped (and waited for) at the end.
#include <sys/types.h>

#include <string>
#include <vector>

class SimProcess {
 public:
  // Adds --link, --record-in, --record-out and --events with files of the current directory.
  explicit SimProcess(const std::vector<std::string>& options = {});
  ~SimProcess();
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  bool started() const { return !slave_.empty(); }
  const std::string& slave() const { return slave_; }

  // What the simulator received, sent while connected, and its event lines.
  static std::string received();
  static std::string sent();
  static std::string events();

  // Waits up to timeoutMs for check() to hold; returns check().
  template <class Check>
  static bool waitFor(Check check, int timeoutMs = 3000);
  // True when the simulator ended within timeoutMs.
  bool waitExit(int timeoutMs = 3000);

 private:
  pid_t pid_ = -1;
  std::string slave_;
};

void sleepMs(int ms);

template <class Check>
bool SimProcess::waitFor(Check check, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 5) {
    if (check()) return true;
    sleepMs(5);
  }
  return check();
}
