#include "platform/base/clock.h"

#include <chrono>
#include <thread>

#include "platform/base/event_wait.h"

namespace platform {

namespace {
const auto kStart = std::chrono::steady_clock::now();
}  // namespace

void delayMs(int ms) {
  beforeBlocking();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t tickCount() {
  std::chrono::duration<double> since = std::chrono::steady_clock::now() - kStart;
  return static_cast<uint32_t>(since.count() * kTicksPerSecond);
}

}  // namespace platform
