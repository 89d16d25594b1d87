#pragma once
// Runs one of the suite's programs the way a Unix shell does: no terminal, an argument
// vector, in the current directory; collects its exit status and what it wrote.
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;        // exit status, or -1 when it did not exit normally
  std::string out;        // standard output
  std::string err;        // standard error
  bool timedOut = false;  // still running at the time-out: it was killed
};

// The path of a program of the build (NAVSUITE_BIN, set by the test runner).
std::string programPath(const std::string& name);

// A program still running after timeoutMs is killed, so a hang fails the test instead of
// stopping the run.
ProgramRun runProgram(const std::string& name, const std::vector<std::string>& args,
                      const std::string& input = "", int timeoutMs = 30000);

// The same for any command: a path, or a name looked up in PATH.
ProgramRun runCommand(const std::string& command, const std::vector<std::string>& args,
                      const std::string& input = "", int timeoutMs = 30000);
