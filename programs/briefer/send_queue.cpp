#include "briefer/send_queue.h"

namespace briefer {

bool SendQueue::push(std::string_view bytes, std::chrono::milliseconds pauseAfter) {
  if (!hasRoom(bytes.size())) return false;
  for (char byte : bytes) bytes_.push_back({uint8_t(byte), pauseAfter});
  return true;
}

void SendQueue::pop(Clock::time_point now) {
  dueAt_ = now + bytes_.front().pauseAfter;
  bytes_.pop_front();
}

void SendQueue::clear() {
  bytes_.clear();
  dueAt_ = {};
}

}  // namespace briefer
