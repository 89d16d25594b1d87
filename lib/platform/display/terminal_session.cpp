#include "platform/display/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/base/event_wait.h"
#include "platform/base/locale_check.h"
#include "platform/display/display.h"
#include "platform/display/display_memory.h"
#include "platform/display/key_decoder.h"
#include "platform/display/last_words.h"
#include "platform/display/output_capture.h"
#include "platform/display/presenter.h"
#include "platform/display/size_request.h"
#include "platform/display/term_caps.h"
#include "platform/display/terminal_host.h"
#include "platform/display/terminal_input.h"
#include "platform/display/terminal_restore.h"

namespace platform {

namespace {
TermCapsLoader gLoader = nullptr;
ScreenMode gScreenMode = ScreenMode::current;
}  // namespace

void setTermCapsLoader(TermCapsLoader loader) { gLoader = loader; }
TermCapsLoader termCapsLoader() { return gLoader; }
void setScreenMode(ScreenMode mode) { gScreenMode = mode; }

namespace session {

namespace {

struct State {
  bool forbidden = false;
  bool attached = false;
  bool host = false;
  int tty = -1;
  TermCaps caps;
  std::unique_ptr<Presenter> presenter;
  std::unique_ptr<TerminalInput> input;
  int bells = 0;
  int rows = kRows, cols = kCols;
  bool atexitDone = false;
  bool alternate = false;  // the host entered the terminal's alternate screen
  int exitStatus = 0;      // the program's, once it ends
  bool inPresent = false;
  bool covered = false;
  SizeRequest sizeRequest;  // the host's request to grow the terminal, and what came of it
};
State g;

bool alive(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

void rawMode(const struct termios& found) {
  struct termios raw = found;
  raw.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
  // Ctrl-C still ends the suite and Ctrl-Z stops it, both putting the terminal back; the
  // quit character is a key.
  raw.c_lflag |= ISIG;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cflag = (raw.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(g.tty, TCSADRAIN, &raw);
}

// The terminal's size; {0, 0} when it does not say.
TerminalSize terminalSize() {
  struct winsize ws {};
  if (ioctl(g.tty, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    return {ws.ws_row, ws.ws_col};
  return {};
}

void querySize() {
  if (const TerminalSize size = terminalSize(); size.rows > 0) {
    g.rows = size.rows;
    g.cols = size.cols;
  }
}

void writeToTerminal(std::string_view bytes) {
  restore::writeAll(g.tty, bytes.data(), bytes.size());
}

// How long a terminal asked to grow has to do it before it counts as too small.
constexpr int kGrowWaitMs = 300;

// The host's terminal for the request to grow: the change of size arrives as SIGWINCH,
// which wakes the event wait.
class HostTerminal : public ResizableTerminal, public EventSource {
 public:
  TerminalSize size() override { return terminalSize(); }
  void write(std::string_view bytes) override { writeToTerminal(bytes); }
  bool waitForResize(int ms) override {
    using Clock = std::chrono::steady_clock;
    restore::takeResize();
    addEventSource(*this);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (Clock::time_point now = Clock::now(); !restore::resizePending() && now < end;
         now = Clock::now())
      waitForEvents(int(std::chrono::ceil<std::chrono::milliseconds>(end - now).count()));
    removeEventSource(*this);
    return restore::resizePending();
  }
  int descriptor() const override { return -1; }  // only the signal, which ends the poll
  bool service(short) override { return restore::resizePending(); }
};

// The capabilities of this program's own terminal, read once: terminfo's entry for TERM,
// else the plain ANSI terminal's for an entry terminfo does not know.
const TermCaps& ownTerminalCaps() {
  static const TermCaps caps = [] {
    TermCaps c = gLoader(nullptr);
    if (!c.known) c = gLoader("ansi");
    return c;
  }();
  return caps;
}

bool ownTerminalUsable() {
  return gLoader != nullptr && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) &&
         ownTerminalCaps().canPosition;  // one that cannot position its cursor (dumb) is not driven
}

// The terminal this program presents on and whose capabilities it uses: its parent's
// when it inherited a display whose host still runs, else its own standard input/output
// when both are a terminal and it can read terminfo. False when there is none.
bool takeTerminal(bool inheritedOnly, bool inherited) {
  DisplayMemory& m = displayMemory();
  int envTty = fdFromEnv(kDisplayTtyEnv);
  if (inherited && envTty >= 0 && isatty(envTty) && alive(m.hostPid) && m.hostPid != getpid()) {
    if (!restoreTermCaps(m.termCaps, std::min<size_t>(m.termCapsSize, kTermCapsBytes), g.caps))
      return false;
    g.host = false;
    g.tty = envTty;
    return g.caps.canPosition;
  }
  if (inheritedOnly || !ownTerminalUsable()) return false;
  g.caps = ownTerminalCaps();
  if (!storeTermCaps(g.caps, m.termCaps, kTermCapsBytes, m.termCapsSize)) m.termCapsSize = 0;
  g.host = true;
  g.tty = fcntl(STDOUT_FILENO, F_DUPFD, 10);  // inherited by the children, named below
  return g.tty >= 0;
}

void becomeHost() {
  DisplayMemory& m = displayMemory();
  if (tcgetattr(g.tty, &m.foundTermios) == 0) m.foundTermiosValid = 1;
  m.hostPid = getpid();
  invalidateShadow(m);
  setenv(kDisplayTtyEnv, std::to_string(g.tty).c_str(), 1);
  // Both strings or neither: a screen entered must be left.
  g.alternate =
      gScreenMode == ScreenMode::alternate && !g.caps.smcup.empty() && !g.caps.rmcup.empty();
  const std::string enterScreen = g.alternate ? g.caps.smcup : std::string();
  const std::string leaveScreen = g.alternate ? g.caps.rmcup : std::string();
  // The modes are put back on the alternate screen, then the shell's screen is shown; a
  // stop leaves the alternate screen and the continue enters it again.
  restore::arm(g.tty, g.presenter->restoreSequence() + leaveScreen, m.foundTermios, enterScreen);
  rawMode(m.foundTermios);
  writeToTerminal(enterScreen + g.presenter->setupSequence());
  HostTerminal terminal;
  g.sizeRequest = growTerminal(terminal, {kRows, kCols}, kGrowWaitMs);
}

// The size the host found, given back when the terminal still has the one it grew to (not
// one the user chose since).
void shrinkBack() {
  if (g.sizeRequest.changed() && terminalSize() == g.sizeRequest.now)
    writeToTerminal(resizeRequest(g.sizeRequest.found));
  g.sizeRequest = {};
}

void atExit(int status, void*) {
  g.exitStatus = status;
  detach();
}

}  // namespace

void forbid() {
  detach();
  g.forbidden = true;
}
bool forbidden() { return g.forbidden; }
bool active() { return g.attached; }

bool available() {
  if (g.attached) return true;
  if (g.forbidden) return false;
  int envTty = fdFromEnv(kDisplayTtyEnv);
  if (envTty >= 0 && isatty(envTty) && inheritedDisplayAvailable()) return true;
  return ownTerminalUsable();
}

bool attach(bool inheritedOnly) {
  if (g.attached) return true;
  if (g.forbidden) return false;
  int envTty = fdFromEnv(kDisplayTtyEnv);
  if (inheritedOnly && (envTty < 0 || !isatty(envTty) || !inheritedDisplayAvailable()))
    return false;
  if (!inheritedOnly && gLoader == nullptr && !inheritedDisplayAvailable()) return false;
  bool inherited = false;
  if (!useSharedDisplay(inherited)) return false;
  if (!takeTerminal(inheritedOnly, inherited)) {
    g.tty = -1;
    return false;
  }
  const bool utf8 = localeIsUtf8();
  g.presenter = std::make_unique<Presenter>(g.caps, utf8);
  g.input = std::make_unique<TerminalInput>(g.tty, std::make_unique<KeyDecoder>(g.caps.keys, utf8));
  // The handlers first: the host waits for SIGWINCH when it asks the terminal to grow.
  restore::installHandlers(g.host);
  if (g.host) becomeHost();
  capture::start();
  addEventSource(*g.input);
  g.attached = true;
  restore::noteResize();
  if (!g.atexitDone) {
    on_exit(atExit, nullptr);
    g.atexitDone = true;
  }
  present();
  return true;
}

namespace {
// After a stop: the terminal is taken again as at the start, and repainted whole.
void retake() {
  DisplayMemory& m = displayMemory();
  if (m.foundTermiosValid) rawMode(m.foundTermios);
  writeToTerminal(g.presenter->setupSequence());
  invalidateShadow(m);
  if (g.host) restore::rearm();
}
}  // namespace

void present() {
  if (!g.attached || g.inPresent) return;
  g.inPresent = true;
  if (restore::takeContinued()) retake();
  capture::drain();
  if (g.covered) {
    g.inPresent = false;
    return;
  }
  if (restore::takeResize()) querySize();
  DisplayMemory& m = displayMemory();
  const bool wasTooSmall = m.tooSmallShown;
  std::string out;
  g.presenter->update(m, g.rows, g.cols, out);
  // What was typed while the screen could not be seen is not taken: neither what was read
  // then (dropped) nor what still waits in the terminal.
  if (wasTooSmall && !m.tooSmallShown) tcflush(g.tty, TCIFLUSH);
  for (; g.bells > 0; --g.bells) out += g.caps.bel.empty() ? std::string("\a") : g.caps.bel;
  writeToTerminal(out);
  g.inPresent = false;
}

int terminalFd() { return g.attached ? g.tty : -1; }

void write(std::string_view bytes) {
  if (!g.attached) return;
  present();
  restore::writeAll(g.tty, bytes.data(), bytes.size());
}

void takeInput(std::string_view bytes) {
  if (g.attached && !bytes.empty()) g.input->take(bytes);
}

void setMouseScale(const MouseScale& scale) {
  if (g.attached) g.input->setMouseScale(scale);
}

void cover(bool covered) {
  if (!g.attached || g.covered == covered) return;
  if (covered) present();
  g.covered = covered;
  // What the terminal shows under or after the picture is not the cells any more.
  invalidateShadow(displayMemory());
  if (!covered) present();
}

void bell() {
  if (g.attached) ++g.bells;
}

void detach() {
  if (!g.attached) return;
  present();
  capture::stop();
  removeEventSource(*g.input);
  DisplayMemory& m = displayMemory();
  if (g.host) {
    // Leave the cursor where the program left it, as the PC's prompt followed it.
    writeToTerminal(g.caps.cup(std::clamp<int>(m.cursorRow, 0, kRows - 1),
                               std::clamp<int>(m.cursorCol, 0, kCols - 1)));
    restore::putBack();
    shrinkBack();
    // A program that fails says why: its last words stay on the shell's screen, also after a
    // fault whose status is 0.
    if (g.alternate && (g.exitStatus != 0 || lastWords::faulted())) {
      const std::string words = lastWords::text();
      if (!words.empty()) writeToTerminal(words + "\r\n");
    }
    g.alternate = false;
    restore::uninstallHandlers();
    m.hostPid = 0;
    unsetenv(kDisplayTtyEnv);
    close(g.tty);
  }
  g.tty = -1;
  g.attached = false;
  g.host = false;
  g.covered = false;
  g.presenter.reset();
  g.input.reset();
}

}  // namespace session
}  // namespace platform
