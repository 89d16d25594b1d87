#pragma once
// Where a job goes: one of the four targets of the `printer` setting. Each says whether it
// can take a job now (for the status byte), takes a job, and tells the shell afterwards
// where the jobs since a time went.
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer/fd_output.h"
#include "platform/printer/target_setting.h"

namespace platform::printer {

struct Delivery {
  bool delivered = false;
  std::string
      where;  // delivered: "Printed to PDF in /home/pilot: hardlog-20261224-143005.pdf", ...
  std::string error;  // not delivered: why, in plain words
};

class Target {
 public:
  virtual ~Target() = default;
  // Whether a job could go now. Never blocks. When not, refusal() says why.
  virtual bool canTake() = 0;
  const std::string& refusal() const { return refusal_; }
  virtual Delivery send(std::string_view job) = 0;
  // The line that says where the jobs that ended since `since` went; "" for none.
  virtual std::string jobsSince(std::time_t since) const = 0;

 protected:
  // canTake's answer: true, or false with why ("pdf DIR: No such file or directory").
  bool takes(bool can, std::string why) {
    refusal_ = can ? "" : std::move(why);
    return can;
  }

 private:
  std::string refusal_;
};

// The target of a setting; an invalid setting gives a target that never takes a job.
// `program` names the PDF files (the running program's name).
std::unique_ptr<Target> makeTarget(const TargetSetting& setting, const std::string& program,
                                   const TimeLimits& limits = {});

}  // namespace platform::printer
