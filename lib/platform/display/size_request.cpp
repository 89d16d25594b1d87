#include "platform/display/size_request.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace platform {

std::string resizeRequest(TerminalSize size) {
  char text[32];
  std::snprintf(text, sizeof text, "\x1b[8;%d;%dt", size.rows, size.cols);
  return text;
}

SizeRequest growTerminal(ResizableTerminal& terminal, TerminalSize wanted, int waitMs) {
  using Clock = std::chrono::steady_clock;
  SizeRequest r;
  r.found = r.now = terminal.size();
  if (r.found.holds(wanted)) return r;
  terminal.write(
      resizeRequest({std::max(r.found.rows, wanted.rows), std::max(r.found.cols, wanted.cols)}));
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs);
  // Another size may come first (the user dragging the window): wait on until it is large
  // enough or the time is up.
  while (!r.now.holds(wanted)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0 || !terminal.waitForResize(int(left))) break;
    r.now = terminal.size();
  }
  return r;
}

}  // namespace platform
