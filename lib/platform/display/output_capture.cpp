#include "platform/display/output_capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/display/console_sink.h"
#include "platform/display/display_memory.h"
#include "platform/display/terminal_restore.h"

namespace platform::capture {

namespace {

struct State {
  int read = -1;
  int savedStdout = -1, savedStderr = -1;
  bool out = false, err = false;
  uint64_t previousIno = 0;
};
State g;

// A standard stream shows on the display when it is the terminal, or the pipe through
// which the program that started this one shows its output; sent elsewhere (a file, a
// pipe of the caller's) it stays where it was sent.
bool streamOnDisplay(int fd) {
  if (isatty(fd)) return true;
  struct stat st;
  const uint64_t shown = displayMemory().captureIno;
  return shown != 0 && fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && uint64_t(st.st_ino) == shown;
}

}  // namespace

void start() {
  const bool out = streamOnDisplay(STDOUT_FILENO), err = streamOnDisplay(STDERR_FILENO);
  if (!out && !err) return;
  int p[2];
  if (pipe2(p, O_CLOEXEC) != 0) return;
  fcntl(p[0], F_SETFL, O_NONBLOCK);
  fcntl(p[0], F_SETPIPE_SZ, 1 << 20);  // room for what a program prints between two presents
  std::fflush(stdout);
  std::fflush(stderr);
  if (out) {
    if (g.savedStdout < 0) g.savedStdout = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    dup2(p[1], STDOUT_FILENO);
  }
  if (err) {
    if (g.savedStderr < 0) g.savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    dup2(p[1], STDERR_FILENO);
  }
  close(p[1]);
  g.read = p[0];
  g.out = out;
  g.err = err;
  struct stat st;
  DisplayMemory& m = displayMemory();
  g.previousIno = m.captureIno;
  if (fstat(p[0], &st) == 0) m.captureIno = uint64_t(st.st_ino);
  restore::setCaptureForSignals(err ? g.savedStderr : -1, g.read);
}

void drain() {
  if (g.read < 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  char buf[4096];
  ssize_t n;
  while ((n = ::read(g.read, buf, sizeof buf)) > 0) consoleAbsorb(std::string_view(buf, size_t(n)));
}

void stop() {
  if (g.read < 0) return;
  drain();
  restore::setCaptureForSignals(-1, -1);
  if (g.out) dup2(g.savedStdout, STDOUT_FILENO);
  if (g.err) dup2(g.savedStderr, STDERR_FILENO);
  displayMemory().captureIno = g.previousIno;
  close(g.read);
  g.read = -1;
}

}  // namespace platform::capture
