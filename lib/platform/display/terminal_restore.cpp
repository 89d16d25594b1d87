#include "platform/display/terminal_restore.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::restore {

namespace {

volatile sig_atomic_t gResized = 1;
volatile sig_atomic_t gContinued = 0;
char gRestoreBytes[256];
size_t gRestoreLength = 0;
char gAgainBytes[64];
size_t gAgainLength = 0;
struct termios gFound;
volatile sig_atomic_t gArmed = 0;
int gTty = -1;
int gSavedStderr = -1;
int gCaptureRead = -1;
bool gHostHandlers = false;

const int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gPrevious[65];

// Standard error back on the terminal, with what was still in the pipe.
void releaseCapture() {
  if (gSavedStderr < 0) return;
  dup2(gSavedStderr, STDERR_FILENO);
  if (gCaptureRead >= 0) {
    char buf[512];
    ssize_t n;
    while ((n = ::read(gCaptureRead, buf, sizeof buf)) > 0) writeAll(STDERR_FILENO, buf, size_t(n));
  }
}

void onEndSignal(int sig) {
  putBack();
  releaseCapture();
  signal(sig, SIG_DFL);
  raise(sig);
}

void onFatalSignal(int sig, siginfo_t* info, void*) {
  putBack();
  releaseCapture();
  sigaction(sig, &gPrevious[sig], nullptr);
  // A fault raised by the instruction itself repeats on return and reaches the previous
  // handler (a sanitizer's, say); a sent signal is raised again.
  bool fault = sig != SIGABRT && info != nullptr && info->si_code > 0;
  if (!fault) raise(sig);
}

void onResize(int) { gResized = 1; }

void onContinue(int) {
  gContinued = 1;
  gResized = 1;
}

// Ctrl-Z: the terminal as found, then the stop itself; the program goes on here when
// continued, and the SIGCONT handler has the terminal taken again.
void onStop(int sig) {
  const int saved = errno;
  putBack();
  signal(sig, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, sig);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(sig);
  // Continued, or never stopped (a process group without job control discards the stop):
  // either way the terminal is taken again at the next present.
  struct sigaction again {};
  sigemptyset(&again.sa_mask);
  again.sa_handler = onStop;
  sigaction(sig, &again, nullptr);
  writeAll(gTty, gAgainBytes, gAgainLength);
  gArmed = 1;
  gContinued = 1;
  gResized = 1;
  errno = saved;
}

}  // namespace

void writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n > 0) {
      data += n;
      size -= size_t(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, 100);
    } else {
      return;  // the terminal is gone
    }
  }
}

void arm(int tty, std::string_view bytes, const struct termios& found, std::string_view again) {
  gRestoreLength = std::min(bytes.size(), sizeof gRestoreBytes);
  std::memcpy(gRestoreBytes, bytes.data(), gRestoreLength);
  // Cut, these would enter a screen without the bytes that leave it: none then.
  gAgainLength = again.size() <= sizeof gAgainBytes ? again.size() : 0;
  std::memcpy(gAgainBytes, again.data(), gAgainLength);
  gFound = found;
  gTty = tty;
  gArmed = 1;
}

void rearm() {
  if (gTty >= 0) gArmed = 1;
}

void putBack() {
  if (!gArmed) return;
  gArmed = 0;
  writeAll(gTty, gRestoreBytes, gRestoreLength);
  tcsetattr(gTty, TCSADRAIN, &gFound);
}

void setCaptureForSignals(int savedStderr, int captureRead) {
  gSavedStderr = savedStderr;
  gCaptureRead = captureRead;
}

void installHandlers(bool host) {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = onResize;
  sa.sa_flags = 0;  // interrupts the wait for a key, so the screen is redrawn at once
  sigaction(SIGWINCH, &sa, nullptr);
  struct sigaction cont {};
  sigemptyset(&cont.sa_mask);
  cont.sa_handler = onContinue;
  sigaction(SIGCONT, &cont, nullptr);
  gHostHandlers = host;
  if (!host) return;
  struct sigaction stop {};
  sigemptyset(&stop.sa_mask);
  stop.sa_handler = onStop;
  sigaction(SIGTSTP, &stop, &gPrevious[SIGTSTP]);
  for (int sig : kEndSignals) {
    struct sigaction end {};
    sigemptyset(&end.sa_mask);
    end.sa_handler = onEndSignal;
    sigaction(sig, &end, &gPrevious[sig]);
  }
  for (int sig : kFatalSignals) {
    struct sigaction fatal {};
    sigemptyset(&fatal.sa_mask);
    fatal.sa_sigaction = onFatalSignal;
    fatal.sa_flags = SA_SIGINFO | SA_NODEFER | SA_RESETHAND;
    sigaction(sig, &fatal, &gPrevious[sig]);
  }
}

void uninstallHandlers() {
  if (!gHostHandlers) return;
  gHostHandlers = false;
  for (int sig : kEndSignals) sigaction(sig, &gPrevious[sig], nullptr);
  for (int sig : kFatalSignals) sigaction(sig, &gPrevious[sig], nullptr);
  sigaction(SIGTSTP, &gPrevious[SIGTSTP], nullptr);
}

bool takeResize() {
  if (!gResized) return false;
  gResized = 0;
  return true;
}

bool resizePending() { return gResized != 0; }

void noteResize() { gResized = 1; }

bool takeContinued() {
  if (!gContinued) return false;
  gContinued = 0;
  return true;
}

bool continuedPending() { return gContinued != 0; }

}  // namespace platform::restore
