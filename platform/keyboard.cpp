// The keyboard buffer: words put in by tests or decoded from the terminal.
#include <unistd.h>

#include <cerrno>

#include <deque>

#include "platform/display.h"
#include "platform/pc_keys.h"

namespace platform {

namespace {
std::deque<uint16_t>& queue() {
  static std::deque<uint16_t> q;
  return q;
}
}  // namespace

void pushKeyWord(uint16_t word) { queue().push_back(word); }
void clearKeyboard() { queue().clear(); }

bool keyWaiting() { return !queue().empty(); }

uint16_t readKeyWord() {
  present();
  if (!queue().empty()) {
    uint16_t w = queue().front();
    queue().pop_front();
    return w;
  }
  unsigned char b;
  ssize_t n;
  do n = ::read(STDIN_FILENO, &b, 1);
  while (n < 0 && errno == EINTR);
  // At end of input a program waiting for a key would wait forever; Esc lets it leave.
  if (n <= 0) return key::kEsc;
  return key::ofChar(b == '\n' ? '\r' : b);
}

}  // namespace platform
