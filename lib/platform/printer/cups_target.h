#pragma once
// `printer = cups [QUEUE]`: the job rendered as PDF and handed to CUPS with
// `lp [-d QUEUE] FILE`, started with an argument vector.
#include "platform/printer/target.h"

namespace platform::printer {

class CupsTarget : public Target {
 public:
  CupsTarget(std::string queue, TimeLimits limits) : queue_(std::move(queue)), limits_(limits) {}
  bool canTake() override;  // lp is on the PATH
  Delivery send(std::string_view job) override;
  std::string jobsSince(std::time_t since) const override;  // "Sent to printer QUEUE"

 private:
  std::string sentTo() const;
  std::string queue_;
  TimeLimits limits_;
};

}  // namespace platform::printer
