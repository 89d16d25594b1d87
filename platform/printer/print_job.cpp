#include "platform/printer/print_job.h"

#include <cstdlib>
#include <filesystem>

#include "platform/display/display.h"
#include "platform/printer/job_report.h"
#include "platform/printer/target_setting.h"

namespace platform::printer {

namespace {

PrintJob gJob;
std::FILE* gStream = nullptr;
bool gAtExit = false;

std::string programName() {
  std::error_code ec;
  std::string name = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
  return ec || name.empty() ? "print" : name;
}

ssize_t streamWrite(void*, const char* data, size_t size) {
  write(std::string_view(data, size));
  return ssize_t(size);
}

// A job the program did not finish goes at its normal exit (and is reported like any).
void finishAtExit() {
  if (gJob.state != PrintJob::Open) return;
  finishJob();
}

}  // namespace

PrintJob& currentJob() {
  if (!gJob.target) gJob.target = makeTarget(configuredTarget(), programName());
  return gJob;
}

JobResult deliverJob(PrintJob& job) {
  JobResult result;
  if (job.bytes.empty()) {
    job.state = PrintJob::Done;
    return result;
  }
  Delivery delivery = job.target->send(job.bytes);
  job.state = delivery.delivered ? PrintJob::Done : PrintJob::Failed;
  job.failure = delivery.error;
  result.printed = delivery.delivered;
  result.where = delivery.where;
  result.error = delivery.error;
  return result;
}

std::FILE* stream() {
  if (gStream == nullptr) {
    cookie_io_functions_t io{nullptr, streamWrite, nullptr, nullptr};
    gStream = fopencookie(nullptr, "w", io);
    std::setvbuf(gStream, nullptr, _IONBF, 0);
  }
  return gStream;
}

void write(std::string_view bytes) {
  if (!gAtExit) {
    gAtExit = true;
    std::atexit(finishAtExit);
  }
  if (gJob.state == PrintJob::Done) return;  // the job has gone; a run has one
  gJob.bytes.append(bytes);
}

void printScreen() {
  const Cell* cells = platform::cells();
  std::string out;
  for (int row = 0; row < kRows; ++row) {
    std::string line;
    for (int col = 0; col < kCols; ++col) line += char(cells[row * kCols + col].ch);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\r\n";
  }
  write(out);
}

JobResult finishJob() {
  PrintJob& job = currentJob();
  if (job.state == PrintJob::Done) return {};
  JobResult result = deliverJob(job);
  if (result.printed)
    reportJob({JobOutcome::Printed, result.where});
  else if (!result.error.empty())
    reportJob({JobOutcome::Failed, result.error});
  return result;
}

void failJob(std::string_view why) {
  PrintJob& job = currentJob();
  if (job.state != PrintJob::Done) deliverJob(job);
  job.state = PrintJob::Done;
  reportJob({JobOutcome::Failed, std::string(why)}, JobReportTo::ShellOnly);
}

void giveUpJob(std::string_view why) {
  PrintJob& job = currentJob();
  job.state = PrintJob::Done;
  job.bytes.clear();
  reportJob({JobOutcome::Failed, std::string(why)});
}

std::string jobsSince(std::time_t since) { return currentJob().target->jobsSince(since); }

void forgetJob() {
  if (gStream) std::fflush(gStream);
  gJob = PrintJob{};
}

}  // namespace platform::printer
