/*
 * Carries the outcome of a print job from a child program back to the shell through an inherited
 * in-memory file. JobReports creates that file and puts its descriptor number in the environment;
 * reportJob, in the child, looks the number up and writes one line; take, in the shell, reads the
 * lines and empties the file for the next program. Both sides share one open file and so one write
 * position.
 */
#include "platform/printer/job_report.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::printer {

namespace {

constexpr const char* kReportVariable = "NAVSUITE_JOB_REPORT_FD";

// The descriptor the shell named, when it is open for writing.
int reportDescriptor() {
  const char* value = std::getenv(kReportVariable);
  if (value == nullptr || *value == '\0') return -1;
  char* end = nullptr;
  const long fd = std::strtol(value, &end, 10);
  // Numbers below 3 are the standard streams and never count; trailing text such as "12x" is
  // refused too.
  if (*end != '\0' || fd < 3 || fd > 1 << 20) return -1;
  // F_GETFL fails on a closed descriptor, so a number left over in the environment counts as no
  // shell.
  const int flags = ::fcntl(int(fd), F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return -1;
  return int(fd);
}

// One line per outcome: the kind's letter and the text, its line breaks made blanks.
std::string reportLine(const JobOutcome& outcome) {
  std::string line(1, outcome.kind == JobOutcome::Printed ? 'P' : 'F');
  // A line break inside the text would make take see its tail as a separate outcome.
  for (char c : outcome.text) line += (c == '\n' || c == '\r') ? ' ' : c;
  return line + "\n";
}

}  // namespace

void reportJob(const JobOutcome& outcome, JobReportTo to) {
  if (outcome.kind == JobOutcome::None) return;
  const int fd = reportDescriptor();
  if (fd < 0) {
    if (outcome.kind == JobOutcome::Failed && to == JobReportTo::ShellOrStandardError)
      std::fprintf(stderr, "The job was not printed: %s\n", outcome.text.c_str());
    return;
  }
  const std::string line = reportLine(outcome);
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    rest.remove_prefix(size_t(n));
  }
}

JobReports::JobReports() {
  fd_ = ::memfd_create("job-report", 0);  // inherited: no close-on-exec
  if (fd_ < 0) return;
  ::setenv(kReportVariable, std::to_string(fd_).c_str(), 1);
}

JobReports::~JobReports() {
  if (fd_ < 0) return;
  ::unsetenv(kReportVariable);
  ::close(fd_);
}

JobOutcome JobReports::take() {
  JobOutcome outcome;
  if (fd_ < 0) return outcome;
  std::string all;
  char buffer[4096];
  off_t at = 0;
  for (ssize_t n; (n = ::pread(fd_, buffer, sizeof buffer, at)) > 0; at += n)
    all.append(buffer, size_t(n));
  // Truncating leaves the shared position where it was: after a 20-byte report the next would
  // start at byte 20 behind 20 zero bytes, and take would find no P or F in front.
  if (::ftruncate(fd_, 0) == 0) ::lseek(fd_, 0, SEEK_SET);
  // The last whole line is the outcome that stands.
  if (!all.empty() && all.back() == '\n') all.pop_back();
  const size_t start = all.rfind('\n');
  const std::string line = all.substr(start == std::string::npos ? 0 : start + 1);
  if (line.empty() || (line[0] != 'P' && line[0] != 'F')) return outcome;
  outcome.kind = line[0] == 'P' ? JobOutcome::Printed : JobOutcome::Failed;
  outcome.text = line.substr(1);
  return outcome;
}

}  // namespace platform::printer
