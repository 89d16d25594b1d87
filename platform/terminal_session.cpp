#include "platform/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/console_sink.h"
#include "platform/display.h"
#include "platform/display_memory.h"
#include "platform/key_decoder.h"
#include "platform/locale_check.h"
#include "platform/mouse_driver.h"
#include "platform/presenter.h"
#include "platform/term_caps.h"

namespace platform::session {

namespace {

using Clock = std::chrono::steady_clock;
// How long a lone Esc waits for the rest of a sequence.
constexpr int kEscTimeoutMs = 50;

struct State {
  bool forbidden = false;
  bool attached = false;
  bool host = false;
  int tty = -1;
  TermCaps caps;
  std::unique_ptr<Presenter> presenter;
  std::unique_ptr<KeyDecoder> decoder;
  int captureRead = -1;
  int savedStdout = -1, savedStderr = -1;
  bool capturedOut = false, capturedErr = false;
  uint64_t previousCaptureIno = 0;
  int bells = 0;
  int rows = kRows, cols = kCols;
  Clock::time_point lastInput;
  bool atexitDone = false;
  bool inPresent = false;
};
State g;

// What the signal handlers need, kept where they may read it without locks.
volatile sig_atomic_t gResized = 1;
char gRestoreBytes[256];
size_t gRestoreLength = 0;
struct termios gFound;
volatile sig_atomic_t gHostArmed = 0;
int gTtyForSignals = -1;
int gStderrForSignals = -1;
int gCaptureForSignals = -1;

const int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gPrevious[65];

bool alive(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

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

// Async-signal-safe: what every exit of the host does to the terminal.
void putTerminalBack() {
  if (!gHostArmed) return;
  gHostArmed = 0;
  writeAll(gTtyForSignals, gRestoreBytes, gRestoreLength);
  tcsetattr(gTtyForSignals, TCSADRAIN, &gFound);
}

// Async-signal-safe: standard error back on the terminal, with what was still in the pipe.
void releaseCaptureForSignal() {
  if (gStderrForSignals < 0) return;
  dup2(gStderrForSignals, STDERR_FILENO);
  if (gCaptureForSignals >= 0) {
    char buf[512];
    ssize_t n;
    while ((n = ::read(gCaptureForSignals, buf, sizeof buf)) > 0) writeAll(STDERR_FILENO, buf, size_t(n));
  }
}

void onEndSignal(int sig) {
  putTerminalBack();
  releaseCaptureForSignal();
  signal(sig, SIG_DFL);
  raise(sig);
}

void onFatalSignal(int sig, siginfo_t* info, void*) {
  putTerminalBack();
  releaseCaptureForSignal();
  sigaction(sig, &gPrevious[sig], nullptr);
  // A fault raised by the instruction itself repeats on return and reaches the previous
  // handler (a sanitizer's, say); a sent signal is raised again.
  bool fault = sig != SIGABRT && info != nullptr && info->si_code > 0;
  if (!fault) raise(sig);
}

void onResize(int) { gResized = 1; }

void installHandlers() {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = onResize;
  sa.sa_flags = 0;  // interrupts the wait for a key, so the screen is redrawn at once
  sigaction(SIGWINCH, &sa, nullptr);
  if (!g.host) return;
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
  if (!g.host) return;
  for (int sig : kEndSignals) sigaction(sig, &gPrevious[sig], nullptr);
  for (int sig : kFatalSignals) sigaction(sig, &gPrevious[sig], nullptr);
}

void rawMode() {
  struct termios raw = gFound;
  raw.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
  // Ctrl-C still ends the suite (and puts the terminal back); Ctrl-Z and Ctrl-\ are keys.
  raw.c_lflag |= ISIG;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cflag = (raw.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(g.tty, TCSADRAIN, &raw);
}

// A standard stream shows on the display when it is the terminal, or the pipe through
// which the program that started this one shows its output; sent elsewhere (a file, a
// pipe of the caller's) it stays where it was sent.
bool streamOnDisplay(int fd) {
  if (isatty(fd)) return true;
  struct stat st;
  const uint64_t shown = displayMemory().captureIno;
  return shown != 0 && fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && uint64_t(st.st_ino) == shown;
}

void startCapture() {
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
  g.captureRead = p[0];
  g.capturedOut = out;
  g.capturedErr = err;
  struct stat st;
  DisplayMemory& m = displayMemory();
  g.previousCaptureIno = m.captureIno;
  if (fstat(p[0], &st) == 0) m.captureIno = uint64_t(st.st_ino);
  gStderrForSignals = err ? g.savedStderr : -1;
  gCaptureForSignals = g.captureRead;
}

void drainCapture() {
  if (g.captureRead < 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  char buf[4096];
  ssize_t n;
  while ((n = ::read(g.captureRead, buf, sizeof buf)) > 0) consoleAbsorb(std::string_view(buf, size_t(n)));
}

void stopCapture() {
  if (g.captureRead < 0) return;
  drainCapture();
  gCaptureForSignals = -1;
  gStderrForSignals = -1;
  if (g.capturedOut) dup2(g.savedStdout, STDOUT_FILENO);
  if (g.capturedErr) dup2(g.savedStderr, STDERR_FILENO);
  displayMemory().captureIno = g.previousCaptureIno;
  // Whatever a still running child writes after this is read no more.
  close(g.captureRead);
  g.captureRead = -1;
}

void querySize() {
  gResized = 0;
  struct winsize ws {};
  if (ioctl(g.tty, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    g.rows = ws.ws_row;
    g.cols = ws.ws_col;
  }
}

void armHost() {
  DisplayMemory& m = displayMemory();
  std::string restore = g.presenter->restoreSequence();
  gRestoreLength = std::min(restore.size(), sizeof gRestoreBytes);
  std::memcpy(gRestoreBytes, restore.data(), gRestoreLength);
  gFound = m.foundTermios;
  gTtyForSignals = g.tty;
  gHostArmed = 1;
}

void atExit() { detach(); }

}  // namespace

void forbid() {
  detach();
  g.forbidden = true;
}
bool forbidden() { return g.forbidden; }
bool active() { return g.attached; }
bool isHost() { return g.attached && g.host; }

bool attach(bool inheritedOnly) {
  if (g.attached) return true;
  if (g.forbidden) return false;
  int envTty = fdFromEnv(kDisplayTtyEnv);
  if (inheritedOnly && (envTty < 0 || !isatty(envTty) || !inheritedDisplayAvailable()))
    return false;
  bool inherited = false;
  if (!useSharedDisplay(inherited)) return false;
  DisplayMemory& m = displayMemory();

  if (inherited && envTty >= 0 && isatty(envTty) && alive(m.hostPid) && m.hostPid != getpid()) {
    g.host = false;
    g.tty = envTty;
  } else if (!inheritedOnly && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    g.host = true;
    g.tty = fcntl(STDOUT_FILENO, F_DUPFD, 10);  // inherited by the children, named below
  } else {
    return false;
  }
  g.caps = loadTermCaps(nullptr);
  // A terminal terminfo does not know is driven as the plain ANSI terminal; one that
  // cannot position its cursor (dumb) is not driven at all.
  if (!g.caps.known) g.caps = loadTermCaps("ansi");
  if (!g.caps.canPosition) {
    if (g.host) close(g.tty);
    g.tty = -1;
    return false;
  }
  bool utf8 = localeIsUtf8();
  g.presenter = std::make_unique<Presenter>(g.caps, utf8);
  g.decoder = std::make_unique<KeyDecoder>(g.caps.keys, utf8);

  if (g.host) {
    if (tcgetattr(g.tty, &m.foundTermios) == 0) m.foundTermiosValid = 1;
    gFound = m.foundTermios;
    m.hostPid = getpid();
    invalidateShadow(m);
    setenv(kDisplayTtyEnv, std::to_string(g.tty).c_str(), 1);
    armHost();
    rawMode();
    std::string setup = g.presenter->setupSequence();
    writeAll(g.tty, setup.data(), setup.size());
  }
  installHandlers();
  startCapture();
  g.attached = true;
  gResized = 1;
  if (!g.atexitDone) {
    std::atexit(atExit);
    g.atexitDone = true;
  }
  present();
  return true;
}

void present() {
  if (!g.attached || g.inPresent) return;
  g.inPresent = true;
  drainCapture();
  if (gResized) querySize();
  std::string out;
  g.presenter->update(displayMemory(), g.rows, g.cols, out);
  for (; g.bells > 0; --g.bells) out += g.caps.bel.empty() ? std::string("\a") : g.caps.bel;
  writeAll(g.tty, out.data(), out.size());
  g.inPresent = false;
}

void bell() {
  if (g.attached) ++g.bells;
}

namespace {
void hangUp() {
  // The terminal is gone: end as a hang-up does.
  raise(SIGHUP);
}

void deliver(const InputEvent& e) {
  if (e.kind == InputEvent::Key)
    pushKeyWord(e.word);
  else
    applyMouseReport(displayMemory().mouse, e.mouse);
}

// Decodes what the decoder holds; true when an event came out.
bool decodeAll() {
  bool any = false;
  InputEvent e{};
  while (g.decoder->next(e)) {
    deliver(e);
    any = true;
  }
  return any;
}

int msSince(Clock::time_point t) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}
}  // namespace

void pumpInput(int waitMs) {
  if (!g.attached) return;
  if (g.decoder->hasPartial() && msSince(g.lastInput) >= kEscTimeoutMs) {
    g.decoder->flush();
    if (decodeAll() && waitMs != 0) return;
  }
  for (;;) {
    int timeout = waitMs;
    if (g.decoder->hasPartial()) {
      int left = std::max(0, kEscTimeoutMs - msSince(g.lastInput));
      timeout = timeout < 0 ? left : std::min(timeout, left);
    }
    pollfd p{g.tty, POLLIN, 0};
    int r = ::poll(&p, 1, timeout);
    if (r < 0) {
      if (errno != EINTR) return;
      if (gResized) present();
      if (waitMs < 0) continue;
      return;
    }
    if (r == 0) {
      if (g.decoder->hasPartial()) {
        g.decoder->flush();
        bool got = decodeAll();
        if (got || waitMs >= 0) return;
        continue;
      }
      return;
    }
    if (p.revents & POLLIN) {
      char buf[256];
      ssize_t n = ::read(g.tty, buf, sizeof buf);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        hangUp();
        return;
      }
      g.lastInput = Clock::now();
      g.decoder->feed(std::string_view(buf, size_t(n)));
      bool got = decodeAll();
      if (waitMs == 0) continue;  // take all that is there
      if (got) return;
      continue;
    }
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
      hangUp();
      return;
    }
  }
}

void suspend() {
  if (!g.attached) return;
  present();
  stopCapture();
  DisplayMemory& m = displayMemory();
  std::string restore = g.presenter->restoreSequence();
  writeAll(g.tty, restore.data(), restore.size());
  if (m.foundTermiosValid) tcsetattr(g.tty, TCSADRAIN, &m.foundTermios);
}

void resume() {
  if (!g.attached) return;
  DisplayMemory& m = displayMemory();
  if (m.foundTermiosValid) {
    gFound = m.foundTermios;
    rawMode();
  }
  std::string setup = g.presenter->setupSequence();
  writeAll(g.tty, setup.data(), setup.size());
  invalidateShadow(m);
  startCapture();
  gResized = 1;
  present();
}

void detach() {
  if (!g.attached) return;
  present();
  stopCapture();
  DisplayMemory& m = displayMemory();
  if (g.host) {
    // Leave the cursor where the program left it, as the PC's prompt followed it.
    std::string out = g.caps.cup(std::clamp<int>(m.cursorRow, 0, kRows - 1),
                                 std::clamp<int>(m.cursorCol, 0, kCols - 1));
    writeAll(g.tty, out.data(), out.size());
    putTerminalBack();
    uninstallHandlers();
    m.hostPid = 0;
    unsetenv(kDisplayTtyEnv);
    close(g.tty);
  }
  g.tty = -1;
  g.attached = false;
  g.host = false;
  g.presenter.reset();
  g.decoder.reset();
}

}  // namespace platform::session
