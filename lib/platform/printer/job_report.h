#pragma once
// How a printing program tells the shell that started it what became of its job: one line
// per outcome on a descriptor the shell hands down (named in the environment). Run from a
// command line, with no such descriptor, a job that failed is said on standard error.
#include <string>
#include <string_view>

namespace platform::printer {

struct JobOutcome {
  enum Kind { None, Printed, Failed };
  Kind kind = None;  // None: the program reported nothing (no job, or it did not run)
  std::string text;  // Printed: where it went ("Appended to out.prn"); Failed: why
};

// Where an outcome goes when no shell handed down a descriptor.
enum class JobReportTo { ShellOrStandardError, ShellOnly };

// In the printing program: the job's outcome, to the shell's descriptor or, for a failure
// with none, to standard error (unless the program has said it there itself).
void reportJob(const JobOutcome& outcome, JobReportTo to = JobReportTo::ShellOrStandardError);

// In the shell: a descriptor its children inherit, for as long as this lives.
class JobReports {
 public:
  JobReports();
  ~JobReports();
  JobReports(const JobReports&) = delete;
  JobReports& operator=(const JobReports&) = delete;
  // The last outcome reported since the previous take; None when there was none.
  JobOutcome take();

 private:
  int fd_ = -1;
};

}  // namespace platform::printer
