// The keyboard buffer: words put in by tests or decoded from the terminal or a pipe.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>

#include "platform/display.h"
#include "platform/key_decoder.h"
#include "platform/locale_check.h"
#include "platform/pc_keys.h"
#include "platform/terminal_session.h"

namespace platform {

void ensureDisplay();

namespace {
std::deque<uint16_t>& queue() {
  static std::deque<uint16_t> q;
  return q;
}

// Without a terminal the keys come from standard input: a line end there is Enter.
// Returns false at the end of the input.
bool readPlainInput(bool wait) {
  static KeyDecoder decoder({}, localeIsUtf8());
  if (!wait) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return true;
  }
  char buf[256];
  ssize_t n;
  do n = ::read(STDIN_FILENO, buf, sizeof buf);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  for (ssize_t i = 0; i < n; ++i)
    if (buf[i] == '\n') buf[i] = '\r';
  decoder.feed(std::string_view(buf, size_t(n)));
  decoder.flush();
  InputEvent e{};
  while (decoder.next(e))
    if (e.kind == InputEvent::Key) queue().push_back(e.word);
  return true;
}
}  // namespace

void pushKeyWord(uint16_t word) { queue().push_back(word); }
void injectKeyWords(std::initializer_list<uint16_t> words) {
  for (uint16_t w : words) queue().push_back(w);
}
void clearKeyboard() { queue().clear(); }

bool keyWaiting() {
  ensureDisplay();
  present();
  if (queue().empty()) {
    if (session::active())
      session::pumpInput(0);
    else if (!session::forbidden())
      readPlainInput(false);
  }
  return !queue().empty();
}

uint16_t readKeyWord() {
  ensureDisplay();
  while (queue().empty()) {
    present();
    if (session::active()) {
      session::pumpInput(-1);
    } else if (session::forbidden()) {
      std::fputs("keyboard buffer empty\n", stderr);
      return key::kEsc;
    } else if (!readPlainInput(true)) {
      // At the end of the input a program waiting for a key would wait forever; Esc lets
      // it leave.
      return key::kEsc;
    }
  }
  uint16_t w = queue().front();
  queue().pop_front();
  return w;
}

}  // namespace platform
