#include "platform/graphics/terminal/terminal_query.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/display/display.h"
#include "platform/display/terminal_session.h"

namespace platform::graphics {

namespace {
// Cell size, text area in pixels, pixel mouse reports, then the device attributes, which
// every terminal answers and so marks the end of the answers.
constexpr const char* kQuestions = "\x1b[16t\x1b[14t\x1b[?1016$p\x1b[c";
}  // namespace

void terminalCells(int& rows, int& cols) {
  rows = kRows;
  cols = kCols;
  struct winsize ws {};
  const int fd = session::terminalFd();
  if (fd >= 0 && ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  }
}

TerminalReplies askTerminal(int timeoutMs) {
  TerminalReplies replies;
  const int fd = session::terminalFd();
  if (fd < 0) return replies;
  session::write(kQuestions);
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string pending, typed;
  while (!replies.attributesSeen) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    struct pollfd p {
      fd, POLLIN, 0
    };
    int ready = poll(&p, 1, int(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(p.revents & POLLIN)) break;
    char buf[256];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    pending.append(buf, size_t(n));
    takeReplies(pending, replies, typed);
  }
  typed += pending;  // an answer cut off is taken as typed, as the input would have
  session::takeInput(typed);

  if (replies.cellWidth <= 0 || replies.cellHeight <= 0) {
    struct winsize ws {};
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
      int w = replies.areaWidth > 0 ? replies.areaWidth : ws.ws_xpixel;
      int h = replies.areaHeight > 0 ? replies.areaHeight : ws.ws_ypixel;
      replies.cellWidth = w / ws.ws_col;
      replies.cellHeight = h / ws.ws_row;
    }
  }
  return replies;
}

}  // namespace platform::graphics
