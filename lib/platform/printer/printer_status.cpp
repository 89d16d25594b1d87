// The status byte: what the printer port would report about the target.
#include "platform/printer/print_job.h"

namespace platform::printer {

namespace {

constexpr uint8_t kError = kTimeOut | kIoError | kSelected;

std::string gReason;  // why the last look read an error

}  // namespace

uint8_t status() {
  PrintJob& job = currentJob();
  gReason.clear();
  if (!job.target->canTake()) {
    gReason = job.target->refusal();
    return kError;
  }
  // A job its target refused is tried again at each look, so the look after the fix finds
  // the printer ready with the job gone.
  if (job.state == PrintJob::Failed && !deliverJob(job).printed) {
    gReason = job.failure;
    return kError;
  }
  return kReady;
}

std::string statusReason() { return gReason; }

}  // namespace platform::printer
