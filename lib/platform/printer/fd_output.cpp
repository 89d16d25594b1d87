/*
 * Writes bytes to a descriptor that may stop taking them. The loop tries a write first and polls
 * only when there is no room, then starts over. While it waits, the process-wide gWaitCheck can
 * end the job, and a side input is drained so that the reader at the other end does not block on
 * it.
 */
#include "platform/printer/fd_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform::printer {

namespace {

// SIGPIPE blocked while writing; one raised by these writes is taken before unblocking.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE pending before the writes is not ours to take, so the destructor leaves it
    // pending.
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~PipeSignalHeld() {
    if (raised && !wasPending_) {
      const timespec none{0, 0};
      // With a zero timeout this takes the pending signal without waiting; restoring the old mask
      // first would deliver it.
      while (sigtimedwait(&pipe_, nullptr, &none) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  bool raised = false;

 private:
  sigset_t pipe_, old_;
  bool wasPending_ = false;
};

WaitCheck gWaitCheck;

}  // namespace

void setWaitCheck(WaitCheck check) { gWaitCheck = std::move(check); }

// The time passed on runs from the start of the whole write, not from the last progress.
bool waitGoesOn(std::chrono::milliseconds waited) { return !gWaitCheck || gWaitCheck(waited); }

std::string writeAllWithin(int fd, std::string_view bytes, std::chrono::milliseconds stalled,
                           SideInput* side) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  PipeSignalHeld held;
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  auto lastProgress = started;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(size_t(n));
      lastProgress = Clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) {
      held.raised = true;
      return "closed its end";
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return std::strerror(errno);
    const auto now = Clock::now();
    if (!waitGoesOn(std::chrono::duration_cast<std::chrono::milliseconds>(now - started)))
      return kGivenUpWaiting;
    // Idle time restarts whenever bytes are taken, so a slow but steady target may run well past
    // stalled in total.
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastProgress);
    pollfd p[2] = {{fd, POLLOUT, 0}, {side ? side->fd() : -1, POLLIN, 0}};
    const nfds_t count = p[1].fd >= 0 ? 2 : 1;
    // Sleeps at most one slice: with stalled at 5000 ms and idle at 4950, the timeout is 50. The
    // floor of 0 matters because poll takes a negative timeout as no limit.
    int r = ::poll(
        p, count,
        int(std::max(std::chrono::milliseconds(0), std::min(kWaitSlice, stalled - idle)).count()));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return std::strerror(errno);
    if (count == 2 && p[1].revents != 0) side->readWaiting();
    // POLLOUT, POLLERR or POLLHUP: the next write says what it is.
    if (p[0].revents != 0 || Clock::now() - lastProgress < stalled) continue;
    char why[48];
    std::snprintf(why, sizeof why, "took no bytes for %.1f s", double(stalled.count()) / 1000.0);
    return why;
  }
  return "";
}

}  // namespace platform::printer
