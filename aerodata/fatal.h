#pragma once
// Failures that end a program. The look-ups never exit themselves: they hand back the message
// and exit status their Part prescribes, and the program's main shows it and ends, so every
// failure path can be exercised by a test.
#include <optional>
#include <string>

namespace aerodata {

struct Fatal {
  std::string message;  // exactly as the program shows it, including any final "\n"
  int exitStatus = 255;
};

// Shows the message on the error output at row 25, column 1.
void reportFatal(const Fatal& fatal);

// Shows the message and ends the program with its status.
[[noreturn]] void endProgram(const Fatal& fatal);

// Outcome of a look-up that may end the program.
struct Lookup {
  bool found = false;
  std::optional<Fatal> fatal;
};

}  // namespace aerodata
