#pragma once
// The row-25 line after F5: where the jobs went, or, when one failed, each job and its
// outcome, so a failure never reads as a printed page.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process.h"
#include "platform/printer/job_report.h"

namespace plandesk {

struct PrintedJob {
  std::string name;  // "log", "supplement"
  platform::printer::JobOutcome outcome;
};

// What a printing child's run says of its job: its report, else why it did not run.
platform::printer::JobOutcome childJobOutcome(const platform::ChildResult& run,
                                              platform::printer::JobOutcome reported);

// All printed (or silent): `whereAll`, the line of where they went. Otherwise "log: why;
// supplement: appended to out.prn", a job that reported nothing left out, and jobs that
// follow one another with the same outcome named together ("log and supplement: why").
std::string printOutcomeLine(const std::vector<PrintedJob>& jobs, std::string_view whereAll);

}  // namespace plandesk
