/*
 * Gathers what a run prints in memory and sends it to the configured target as one job. write,
 * stream and printScreen add bytes to the shared gJob; finishJob, failJob, giveUpJob or the exit
 * hook end it. Its state steers them: Done takes no more bytes and is not sent again, while Failed
 * keeps the bytes, so a later finishJob can retry. Outcomes go to the shell through reportJob.
 */
#include "platform/printer/print_job.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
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

// Claims the full size even when write drops the bytes of a finished job, so stdio sees no error.
ssize_t streamWrite(void*, const char* data, size_t size) {
  write(std::string_view(data, size));
  return ssize_t(size);
}

// A job the program did not finish goes at its normal exit (and is reported like any).
void finishAtExit() {
  // A Failed job has had its delivery attempt and is not tried again at exit.
  if (gJob.state != PrintJob::Open) return;
  finishJob();
}

// While a job waits on its target for longer than a moment, row 25 of the screen says so and
// Escape gives the job up, so a print command that never ends holds nothing but the job.
// The row is put back when the wait ends.
class WaitOnScreen {
 public:
  WaitOnScreen() {
    if (!platform::consoleOnDisplay()) return;
    // The check captures this object, so the destructor has to clear it, and copying is deleted.
    setWaitCheck([this](std::chrono::milliseconds waited) { return goOn(waited); });
  }
  ~WaitOnScreen() {
    if (!platform::consoleOnDisplay()) return;
    setWaitCheck(nullptr);
    if (!shown_) return;
    std::copy(saved_, saved_ + kCols, rowCells());
    platform::setCursor(cursorRow_, cursorCol_);
    platform::present();
  }
  WaitOnScreen(const WaitOnScreen&) = delete;
  WaitOnScreen& operator=(const WaitOnScreen&) = delete;

 private:
  static constexpr std::chrono::milliseconds kQuietWait{1000};
  static constexpr uint8_t kNormal = 7;

  static Cell* rowCells() { return platform::cells() + (kRows - 1) * kCols; }

  bool goOn(std::chrono::milliseconds waited) {
    if (waited < kQuietWait) return true;
    // Saved once, before the first message; a later save would store the message itself as the row
    // to restore.
    if (!shown_) {
      std::copy(rowCells(), rowCells() + kCols, saved_);
      platform::getCursor(cursorRow_, cursorCol_);
      shown_ = true;
    }
    const std::string text = "Waiting for the printer: " + std::to_string(waited.count() / 1000) +
                             " s.  Esc gives the job up";
    Cell* row = rowCells();
    for (int col = 0; col < kCols; ++col)
      row[col] = Cell{uint8_t(col < int(text.size()) ? text[size_t(col)] : ' '), kNormal};
    platform::present();
    // Other keys stay for the program.
    std::vector<uint16_t> kept;
    bool escape = false;
    // Keys are put back only after the queue is drained; pushed back inside the loop they would be
    // read again and again.
    while (platform::keyWaiting()) {
      const uint16_t key = platform::readKeyWord();
      if (key::charOf(key) == key::charOf(key::kEsc))
        escape = true;
      else
        kept.push_back(key);
    }
    for (uint16_t key : kept) platform::pushKeyWord(key);
    return !escape;
  }

  bool shown_ = false;
  Cell saved_[kCols];
  int cursorRow_ = 0, cursorCol_ = 0;
};

}  // namespace

// Also makes a new target after forgetJob, which leaves the job without one.
PrintJob& currentJob() {
  if (!gJob.target) gJob.target = makeTarget(configuredTarget(), programName());
  return gJob;
}

JobResult deliverJob(PrintJob& job) {
  JobResult result;
  // An empty job is Done with neither printed nor an error set, so finishJob reports nothing for
  // it.
  if (job.bytes.empty()) {
    job.state = PrintJob::Done;
    return result;
  }
  Delivery delivery;
  {
    // The inner block ends the watch, and restores the screen row, as soon as send returns.
    WaitOnScreen watch;
    delivery = job.target->send(job.bytes);
  }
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
    // Unbuffered, so bytes printed through the stream and bytes passed straight to write keep
    // their order.
    std::setvbuf(gStream, nullptr, _IONBF, 0);
  }
  return gStream;
}

void write(std::string_view bytes) {
  // The hook is registered at the first write, so a run that prints nothing has none.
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
    // Cell characters go out as raw bytes; trailing blanks are cut, and an empty row still gives
    // its line end.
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

// Sends what was written so far but ignores how that went: the job ends as Done, and the only
// outcome reported is the failure in why. Going through finishJob would report the delivery as
// well.
void failJob(std::string_view why) {
  PrintJob& job = currentJob();
  if (job.state != PrintJob::Done) deliverJob(job);
  job.state = PrintJob::Done;
  reportJob({JobOutcome::Failed, std::string(why)}, JobReportTo::ShellOnly);
}

// Unlike failJob, drops the bytes unsent.
void giveUpJob(std::string_view why) {
  PrintJob& job = currentJob();
  job.state = PrintJob::Done;
  job.bytes.clear();
  reportJob({JobOutcome::Failed, std::string(why)});
}

std::string jobsSince(std::time_t since) { return currentJob().target->jobsSince(since); }

void forgetJob() {
  // Flushed first, so that anything still held by the stream goes to the old job and not the new
  // one.
  if (gStream) std::fflush(gStream);
  gJob = PrintJob{};
}

}  // namespace platform::printer
