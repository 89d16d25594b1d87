#pragma once
// What the terminal has yet to send, in order: typed characters, and the Insert strings a
// character at a time with a pause after each. Keys wait here while the service holds the
// line with XOFF, so that the terminal goes on reading keys and the line meanwhile.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

namespace briefer {

class SendQueue {
 public:
  using Clock = std::chrono::steady_clock;

  // Bytes held at most: several lines of typing, or a few Insert strings.
  static constexpr std::size_t kCapacity = 256;

  // Queues the bytes, each followed by a pause of pauseAfter before the next byte goes;
  // false, and nothing queued, when they do not all fit.
  bool push(std::string_view bytes, std::chrono::milliseconds pauseAfter = {});
  // Whether count more bytes fit.
  bool hasRoom(std::size_t count) const { return count <= kCapacity - bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  std::size_t size() const { return bytes_.size(); }

  // The byte to send next; only when !empty().
  uint8_t front() const { return bytes_.front().byte; }
  // When the front byte may go: the end of the pause after the byte sent before it.
  Clock::time_point dueAt() const { return dueAt_; }
  // The front byte went (or was lost) at now: the next one is due after its pause.
  void pop(Clock::time_point now);
  void clear();

 private:
  struct Entry {
    uint8_t byte;
    std::chrono::milliseconds pauseAfter;
  };
  std::deque<Entry> bytes_;
  Clock::time_point dueAt_{};
};

}  // namespace briefer
