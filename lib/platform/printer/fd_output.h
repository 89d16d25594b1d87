#pragma once
// Writing a job to a descriptor that may never take it (a printer that is off, a FIFO or a
// program that stops reading): non-blocking writes, each wait for room bounded.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform::printer {

// How long a target may take no bytes, and how long a program may run after its input ends.
struct TimeLimits {
  std::chrono::milliseconds stalled{5000};
  std::chrono::milliseconds finishing{30000};
};

// A long wait on a target (for room to write, for a program to end) asks this about every
// 100 ms, with the time waited so far, whether to go on; false gives the job up at once.
// Without one every wait runs to its limit.
using WaitCheck = std::function<bool(std::chrono::milliseconds waited)>;
void setWaitCheck(WaitCheck check);
bool waitGoesOn(std::chrono::milliseconds waited);
inline constexpr std::chrono::milliseconds kWaitSlice{100};
inline constexpr const char* kGivenUpWaiting = "given up while waiting";

// A descriptor read whenever it has bytes while a write waits for room (a program's standard
// error while its input is written), so that the program never blocks on it.
class SideInput {
 public:
  virtual ~SideInput() = default;
  virtual int fd() const = 0;  // -1 once it has ended
  virtual void readWaiting() = 0;
};

// Writes all of bytes to fd (which it makes non-blocking). "" when they went; else why not:
// the descriptor's error, "took no bytes for N s", "closed its end", kGivenUpWaiting. A closed
// reader gives EPIPE here, not a SIGPIPE that would end the program.
std::string writeAllWithin(int fd, std::string_view bytes, std::chrono::milliseconds stalled,
                           SideInput* side = nullptr);

}  // namespace platform::printer
