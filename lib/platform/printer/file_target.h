#pragma once
// `printer = file PATH`: the raw bytes appended to a file or a device (/dev/usb/lp0). A job
// that cannot be written whole leaves a file at its length before the job.
#include "platform/printer/target.h"

namespace platform::printer {

class FileTarget : public Target {
 public:
  FileTarget(std::string path, TimeLimits limits) : path_(std::move(path)), limits_(limits) {}
  ~FileTarget() override;
  // Opens the target (without blocking: a FIFO without a reader or a busy device is not
  // ready) and keeps it open for the job, so a FIFO's reader sees one stream.
  bool canTake() override;
  Delivery send(std::string_view job) override;
  // "Appended to PATH" when the file changed since then.
  std::string jobsSince(std::time_t since) const override;

 private:
  void close();
  std::string path_;
  TimeLimits limits_;
  int fd_ = -1;
};

}  // namespace platform::printer
