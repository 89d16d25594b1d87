/*
 * Keeps received bytes in a circular buffer between a storing and a taking side, and decides when
 * XOFF and XON are due. store and take report that one looks due; claimXoff and claimXon look
 * again and record it as sent. store does not check for room, nor take for a waiting byte, so the
 * caller must.
 */
#include "platform/serial/receive_ring.h"

namespace platform::serial {

bool ReceiveRing::store(uint8_t byte, bool xonXoff) {
  if (xonXoff && byte == kXoff) {
    transmitPaused_.store(true);
    return false;
  }
  if (xonXoff && byte == kXon) {
    transmitPaused_.store(false);
    return false;
  }
  int head = head_.load(std::memory_order_relaxed);
  bytes_[head] = byte;
  head_.store((head + 1) % kRingSize, std::memory_order_release);
  int held = count_.fetch_add(1) + 1;
  return xonXoff && held > kXoffAbove && !xoffSent_.load();
}

uint8_t ReceiveRing::take(bool& xonDue) {
  int tail = tail_.load(std::memory_order_relaxed);
  uint8_t byte = bytes_[tail];
  tail_.store((tail + 1) % kRingSize, std::memory_order_release);
  int held = count_.fetch_sub(1) - 1;
  xonDue = held < kXonBelow && xoffSent_.load();
  return byte;
}

void ReceiveRing::drain(bool& xonDue) {
  xonDue = false;
  // The count is read once, so bytes that arrive during the drain stay in the ring.
  for (int n = count_.load(); n > 0; --n) {
    bool due = false;
    take(due);
    xonDue = xonDue || due;
  }
}

bool ReceiveRing::claimXoff() {
  if (xoffSent_.load() || count_.load() <= kXoffAbove) return false;
  xoffSent_.store(true);
  return true;
}

bool ReceiveRing::claimXon() {
  if (!xoffSent_.load() || count_.load() >= kXonBelow) return false;
  xoffSent_.store(false);
  return true;
}

void ReceiveRing::reset() {
  head_.store(0);
  tail_.store(0);
  count_.store(0);
  xoffSent_.store(false);
  transmitPaused_.store(false);
}

}  // namespace platform::serial
