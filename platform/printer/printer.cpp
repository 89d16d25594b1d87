// First cut of the printer: the job is kept in memory and appended, as raw bytes, to the
// file the `printer = file PATH` setting names ("printer.prn" in the working directory
// otherwise) when it ends. The PDF, CUPS and command targets replace this.
#include "platform/printer/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/base/settings.h"
#include "platform/display/display.h"

namespace platform::printer {

namespace {

struct Job {
  std::string bytes;
  std::FILE* stream = nullptr;
  bool finished = false;
  bool atExit = false;
};
Job gJob;

std::string targetPath() {
  std::string value = setting("printer");
  if (value.rfind("file ", 0) == 0) return value.substr(5);
  return "printer.prn";
}

ssize_t streamWrite(void*, const char* data, size_t size) {
  write(std::string_view(data, size));
  return ssize_t(size);
}

void finishAtExit() { finishJob(); }

void startJob() {
  if (gJob.atExit) return;
  gJob.atExit = true;
  std::atexit(finishAtExit);
}

}  // namespace

uint8_t status() {
  int fd = ::open(targetPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return kTimeOut | kIoError | kSelected;
  ::close(fd);
  return kReady;
}

std::FILE* stream() {
  if (gJob.stream == nullptr) {
    cookie_io_functions_t io{nullptr, streamWrite, nullptr, nullptr};
    gJob.stream = fopencookie(nullptr, "w", io);
    std::setvbuf(gJob.stream, nullptr, _IONBF, 0);
  }
  return gJob.stream;
}

void write(std::string_view bytes) {
  startJob();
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
  JobResult result;
  if (gJob.finished) return result;
  gJob.finished = true;
  if (gJob.bytes.empty()) return result;
  const std::string path = targetPath();
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return result;
  const char* p = gJob.bytes.data();
  size_t left = gJob.bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) break;
    p += n;
    left -= size_t(n);
  }
  result.printed = ::close(fd) == 0 && left == 0;
  if (result.printed) result.where = "Appended to " + path;
  return result;
}

std::string jobsSince(std::time_t) { return "Appended to " + targetPath(); }

}  // namespace platform::printer
