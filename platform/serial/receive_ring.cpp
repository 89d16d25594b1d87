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
  if (!xonXoff || held <= kXoffAbove) return false;
  bool expected = false;
  return xoffSent_.compare_exchange_strong(expected, true);
}

uint8_t ReceiveRing::take(bool& sendXon) {
  int tail = tail_.load(std::memory_order_relaxed);
  uint8_t byte = bytes_[tail];
  tail_.store((tail + 1) % kRingSize, std::memory_order_release);
  int held = count_.fetch_sub(1) - 1;
  bool expected = true;
  sendXon = held < kXonBelow && xoffSent_.compare_exchange_strong(expected, false);
  return byte;
}

void ReceiveRing::drain(bool& sendXon) {
  sendXon = false;
  for (int n = count_.load(); n > 0; --n) {
    bool xon = false;
    take(xon);
    sendXon = sendXon || xon;
  }
}

void ReceiveRing::reset() {
  head_.store(0);
  tail_.store(0);
  count_.store(0);
  xoffSent_.store(false);
  transmitPaused_.store(false);
}

}  // namespace platform::serial
