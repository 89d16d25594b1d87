#pragma once
// A printing program run as a child: started from an argument vector (never a shell),
// given the job on its standard input, its output discarded (it would land in the middle of
// the screen) but for the start of its standard error, and waited for no longer than the
// limits allow.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/fd_output.h"

namespace platform::printer {

struct ChildOutcome {
  bool succeeded = false;   // started, took its input and exited with status 0
  std::string error;        // otherwise: "did not start", "exited with status 1: <its first
                            // line of standard error>", ...
  std::string errorOutput;  // its standard error: the first 64 KB, then a line saying how
                            // much more was not kept
};

// Runs the program at path with argv (argv[0] included). With input, the bytes go to its
// standard input, else it reads /dev/null. A child that stalls or outlives the limits is
// killed and reaped.
ChildOutcome runChild(const std::string& path, const std::vector<std::string>& argv,
                      std::optional<std::string_view> input, const TimeLimits& limits);

}  // namespace platform::printer
