#pragma once
// The job of this run (printer.h): the bytes written so far and the target they go to.
#include <string>

#include "platform/printer/printer.h"
#include "platform/printer/target.h"

namespace platform::printer {

struct PrintJob {
  enum State { Open, Failed, Done };
  std::string bytes;
  State state = Open;
  std::string failure;             // Failed: why the last delivery did not go
  std::unique_ptr<Target> target;  // made from the setting at the first use
};

// This run's job, its target made on first use.
PrintJob& currentJob();

// Hands the job to its target: Done when it went (or was empty), Failed when not.
JobResult deliverJob(PrintJob& job);

}  // namespace platform::printer
