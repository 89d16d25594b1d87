#include "platform/display/terminal_input.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/display/display.h"
#include "platform/display/display_memory.h"
#include "platform/display/mouse_driver.h"
#include "platform/display/terminal_restore.h"
#include "platform/display/terminal_session.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
// How long a lone Esc waits for the rest of a sequence.
constexpr int kEscTimeoutMs = 50;

int msSince(Clock::time_point t) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// The terminal is gone: end as a hang-up does.
void hangUp() { raise(SIGHUP); }

}  // namespace

TerminalInput::TerminalInput(int tty, std::unique_ptr<KeyDecoder> decoder)
    : tty_(tty), decoder_(std::move(decoder)) {}

int TerminalInput::deadlineMs() const {
  if (!decoder_->hasPartial()) return -1;
  return std::max(0, kEscTimeoutMs - msSince(lastInput_));
}

bool TerminalInput::decodeAll() {
  bool any = false;
  InputEvent e{};
  while (decoder_->next(e)) {
    // A terminal too small to show the screen shows only the notice: what is typed there
    // would act out of sight, so it is dropped (Ctrl-C still ends the program).
    if (displayMemory().tooSmallShown) continue;
    if (e.kind == InputEvent::Key)
      pushKeyWord(e.word);
    else
      applyMouseUnits(displayMemory().mouse, e.mouse, mouseScale_.x(e.mouse.col),
                      mouseScale_.y(e.mouse.row));
    any = true;
  }
  return any;
}

bool TerminalInput::take(std::string_view bytes) {
  lastInput_ = Clock::now();
  decoder_->feed(bytes);
  return decodeAll();
}

bool TerminalInput::service(short revents) {
  if (revents & POLLIN) {
    char buf[256];
    ssize_t n = ::read(tty_, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
      hangUp();
      return false;
    }
    return take(std::string_view(buf, size_t(n)));
  }
  if (revents & (POLLHUP | POLLERR | POLLNVAL)) {
    hangUp();
    return false;
  }
  if (restore::resizePending() || restore::continuedPending()) session::present();
  if (decoder_->hasPartial() && msSince(lastInput_) >= kEscTimeoutMs) {
    decoder_->flush();
    return decodeAll();
  }
  return false;
}

}  // namespace platform
