#pragma once
// Asking a terminal smaller than the display to grow to it, with xterm's window operation
// ESC [ 8 ; rows ; cols t. A terminal that does not take it ignores it, and then stays too
// small (the presenter shows its notice).
#include <string>
#include <string_view>

namespace platform {

struct TerminalSize {
  int rows = 0, cols = 0;
  bool operator==(const TerminalSize&) const = default;
  bool holds(TerminalSize other) const { return rows >= other.rows && cols >= other.cols; }
};

// The bytes that ask the terminal to become size.
std::string resizeRequest(TerminalSize size);

// The terminal as the request meets it.
class ResizableTerminal {
 public:
  virtual ~ResizableTerminal() = default;
  virtual TerminalSize size() = 0;
  virtual void write(std::string_view bytes) = 0;
  // Waits at most ms for the terminal to change its size; false when it did not.
  virtual bool waitForResize(int ms) = 0;
};

struct SizeRequest {
  TerminalSize found;  // before the request
  TerminalSize now;    // after it: found when the terminal did not change
  bool changed() const { return !(now == found); }
};

// When the terminal does not hold wanted, asks it once to grow to wanted (keeping a larger
// side as it is) and waits up to waitMs for it to get there.
SizeRequest growTerminal(ResizableTerminal& terminal, TerminalSize wanted, int waitMs);

}  // namespace platform
