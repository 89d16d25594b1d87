// The keyboard buffer: words put in by tests or decoded from the terminal or a pipe, read
// through the one event wait.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <thread>

#include "platform/base/event_wait.h"
#include "platform/base/locale_check.h"
#include "platform/base/pc_keys.h"
#include "platform/display/display.h"
#include "platform/display/display_attach.h"
#include "platform/display/key_decoder.h"
#include "platform/display/terminal_session.h"

namespace platform {

namespace {
std::deque<uint16_t>& queue() {
  static std::deque<uint16_t> q;
  return q;
}

// Without a terminal the keys come from standard input: a line end there is Enter. At its
// end the source leaves the wait.
class PlainInput : public EventSource {
 public:
  int descriptor() const override { return STDIN_FILENO; }
  bool service(short revents) override {
    if (!(revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return false;
    char buf[256];
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
      removeEventSource(*this);
      return true;
    }
    for (ssize_t i = 0; i < n; ++i)
      if (buf[i] == '\n') buf[i] = '\r';
    decoder_.feed(std::string_view(buf, size_t(n)));
    decoder_.flush();
    bool any = false;
    InputEvent e{};
    while (decoder_.next(e))
      if (e.kind == InputEvent::Key) {
        queue().push_back(e.word);
        any = true;
      }
    return any;
  }
  bool registered = false;

 private:
  KeyDecoder decoder_{{}, localeIsUtf8()};
};

PlainInput& plainInput() {
  static PlainInput input;
  return input;
}

// Input comes from the terminal while one is attached, else from standard input (never in
// unit tests, which put their keys in themselves).
void watchInput() {
  ensureDisplay();
  PlainInput& plain = plainInput();
  if (session::active() || session::forbidden() || plain.registered) return;
  plain.registered = true;
  addEventSource(plain);
}

}  // namespace

void pushKeyWord(uint16_t word) { queue().push_back(word); }
void injectKeyWords(std::initializer_list<uint16_t> words) {
  for (uint16_t w : words) queue().push_back(w);
}
void clearKeyboard() { queue().clear(); }

bool keyWaiting() {
  watchInput();
  present();
  if (queue().empty()) waitForEvents(0);
  return !queue().empty();
}

uint16_t readKeyWord() {
  watchInput();
  while (queue().empty()) {
    present();
    if (session::forbidden()) {
      std::fputs("keyboard buffer empty\n", stderr);
      return key::kEsc;
    }
    // At the end of the input a program waiting for a key would wait forever; Esc lets it
    // leave.
    if (!waitForEvents(-1) && queue().empty()) return key::kEsc;
  }
  uint16_t w = queue().front();
  queue().pop_front();
  return w;
}

void idleWait(int ms) {
  watchInput();
  present();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // With no source to wait on (unit tests, an input that ended) the pause is a plain sleep.
  if (!waitForEvents(ms)) std::this_thread::sleep_until(end);
}

}  // namespace platform
