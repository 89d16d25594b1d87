// The status byte: what the printer port would report about the target.
#include "platform/printer/print_job.h"

namespace platform::printer {

namespace {

constexpr uint8_t kError = kTimeOut | kIoError | kSelected;

}  // namespace

uint8_t status() {
  PrintJob& job = currentJob();
  if (!job.target->canTake()) return kError;
  // A job its target refused is tried again at each look, so the look after the fix finds
  // the printer ready with the job gone.
  if (job.state == PrintJob::Failed && !deliverJob(job).printed) return kError;
  return kReady;
}

}  // namespace platform::printer
