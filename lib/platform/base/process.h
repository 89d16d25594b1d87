#pragma once
// Starting the suite's other programs. A child runs to its end while the caller waits, so
// only one program works at a time. The children are the programs beside the running
// executable; they are started with an argument vector (never through a shell, since the
// words come from what the pilot typed) and inherit the display, so what they draw lands in
// the caller's screen.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The descriptor of the display memory object, inherited by the programs a program starts.
constexpr const char* kDisplayFdEnv = "NAVSUITE_DISPLAY_FD";

// Whether another program of the suite started this one (it handed down its display).
bool startedBySuiteProgram();

struct ChildResult {
  enum Kind { Exited, NotStarted, Signalled };
  Kind kind = NotStarted;
  int status = -1;  // the exit status 0-255 (Exited), the signal (Signalled), else -1
  bool succeeded() const { return kind == Exited && status == 0; }
};

// The directory of the running executable, with a trailing '/'; empty when unknown.
std::string programDirectory();

// The words of a command line: runs of characters between blanks (tabs and NULs separate
// too, since no argument can carry a NUL). Nothing else is special: no quotes, no escapes.
std::vector<std::string> splitCommandLine(std::string_view line);

// The program a first word names: "logcalc.exe" and "LOGCALC.EXE" name `logcalc`. Only
// plain names of letters, digits, '_' and '-' (after a ".exe" or ".com" suffix is dropped)
// name a program; anything else (a path, "..", a blank) gives "".
std::string childProgramName(std::string_view word);

// Runs "name.exe args...": the first word names the program beside the running executable,
// all words (the first unchanged) are its argument vector. Waits for it. An empty line, a
// name that is no program, or a program that is missing or cannot start gives NotStarted.
ChildResult runCommandLine(std::string_view line);

// Runs the program `name` (as childProgramName takes it) beside the running executable with
// exactly the argument vector argv (argv[0] included; the name when argv is empty) and waits.
ChildResult runProgram(std::string_view name, const std::vector<std::string>& argv);

}  // namespace platform
