#pragma once
// `printer = command PROG ARGS...`: the raw bytes on PROG's standard input (`lp -o raw` for a
// printer that takes the stream itself). PROG is found on the PATH and started with the
// argument vector; the job went when PROG took it all and exited with status 0. A job that
// did not go names PROG by its file name and says why ("lp-raw exited with status 1").
#include <vector>

#include "platform/printer/target.h"

namespace platform::printer {

class CommandTarget : public Target {
 public:
  CommandTarget(std::vector<std::string> argv, TimeLimits limits)
      : argv_(std::move(argv)), limits_(limits) {}
  bool canTake() override;  // PROG is an executable file
  Delivery send(std::string_view job) override;
  std::string jobsSince(std::time_t since) const override;  // "Sent to PROG"

 private:
  std::vector<std::string> argv_;
  TimeLimits limits_;
};

}  // namespace platform::printer
