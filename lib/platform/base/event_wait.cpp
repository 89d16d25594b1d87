#include "platform/base/event_wait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<EventSource*>& sources() {
  static std::vector<EventSource*> list;
  return list;
}

std::vector<void (*)()>& beforeBlockingHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

// Whole milliseconds left, rounded up, so that a wait never ends before its time.
int msUntil(Clock::time_point end) {
  auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now()).count();
  return int(std::max<long long>(0, (left + 999) / 1000));
}

}  // namespace

void addEventSource(EventSource& source) {
  auto& list = sources();
  if (std::find(list.begin(), list.end(), &source) == list.end()) list.push_back(&source);
}

void removeEventSource(EventSource& source) { std::erase(sources(), &source); }

void addBeforeBlocking(void (*hook)()) {
  auto& hooks = beforeBlockingHooks();
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void beforeBlocking() {
  for (void (*hook)() : beforeBlockingHooks()) hook();
}

bool waitForEvents(int timeoutMs) {
  if (timeoutMs != 0) beforeBlocking();
  if (sources().empty()) return false;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  std::vector<pollfd> fds;
  // A source may remove itself (a terminal that hung up) while served: serve a copy.
  std::vector<EventSource*> serving;
  for (;;) {
    serving = sources();
    if (serving.empty()) return false;
    fds.clear();
    int wait = timeoutMs < 0 ? -1 : msUntil(end);
    for (EventSource* s : serving) {
      fds.push_back(pollfd{s->descriptor(), POLLIN, 0});
      int deadline = s->deadlineMs();
      if (deadline >= 0) wait = wait < 0 ? deadline : std::min(wait, deadline);
    }
    int ready = ::poll(fds.data(), fds.size(), wait);
    if (ready < 0 && errno != EINTR) return false;
    bool delivered = false;
    for (size_t i = 0; i < serving.size(); ++i) {
      short revents = ready > 0 ? fds[i].revents : 0;
      if (serving[i]->service(revents)) delivered = true;
    }
    if (delivered) return true;
    if (timeoutMs >= 0 && Clock::now() >= end) return false;
  }
}

}  // namespace platform
