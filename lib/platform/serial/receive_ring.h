#pragma once
// The receive ring between the reader (the receive interrupt's side) and the taker (the
// program's side). One reader and one taker: the head is written only by the reader, the
// tail only by the taker, and the count and the flow-control flags change by single atomic
// operations, so neither side can split the other's update. Storing never allocates or
// blocks; the reader asks room() first and reads no more than that, so a full ring leaves
// the rest in the device instead of overwriting.
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/serial/serial_link.h"

namespace platform::serial {

class ReceiveRing {
 public:
  // Reader side. Takes one received byte: with flow control, XOFF sets transmitPaused and
  // XON clears it, and neither is stored. True when XOFF looks due (the count is above
  // kXoffAbove and none is outstanding): then claimXoff decides. Never called without room().
  bool store(uint8_t byte, bool xonXoff);
  int room() const { return kRingSize - count_.load(); }

  // Taker side. Takes the byte at the tail (the ring must not be empty). Sets xonDue when
  // XOFF is outstanding and the count is below kXonBelow: then claimXon decides.
  uint8_t take(bool& xonDue);
  // Takes every byte held; the same rule as take.
  void drain(bool& xonDue);
  bool empty() const { return count_.load() == 0; }
  int count() const { return count_.load(); }

  // The flow-control decisions, made by one side at a time (the link holds a lock around a
  // claim and the byte it sends, so the other side sees XOFF and XON in the order the flag
  // changed). claimXoff: true, and xoffSent set, when the count is above kXoffAbove and no
  // XOFF is outstanding; claimXon: true, and xoffSent cleared, when XOFF is outstanding and
  // the count is below kXonBelow.
  bool claimXoff();
  bool claimXon();

  bool transmitPaused() const { return transmitPaused_.load(); }
  bool xoffSent() const { return xoffSent_.load(); }

  // Both sides stopped: empty, both flags clear.
  void reset();

 private:
  std::array<uint8_t, kRingSize> bytes_{};
  std::atomic<int> head_{0};
  std::atomic<int> tail_{0};
  std::atomic<int> count_{0};
  std::atomic<bool> xoffSent_{false};
  std::atomic<bool> transmitPaused_{false};
};

}  // namespace platform::serial
