#pragma once
// Failures that end a program. The look-ups never exit themselves: they hand back the message
// and exit status, and the program shows it (aerodata/console/fatal_report.h) and ends, so
// every failure path can be exercised by a test.
#include <optional>
#include <string>

namespace aerodata {

struct Fatal {
  std::string message;  // exactly as the program shows it, including any final "\n"
  int exitStatus = 255;
};

// A data file that could not be opened: the message, and when NAVSUITE_DATA names a directory
// that cannot be searched, that directory and why in brackets after it (before any final
// "\n"), for the file was then never looked for there.
Fatal cannotOpen(std::string message, int exitStatus);

// Outcome of a look-up that may end the program.
struct Lookup {
  bool found = false;
  std::optional<Fatal> fatal;
};

}  // namespace aerodata
