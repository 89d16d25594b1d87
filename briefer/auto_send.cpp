#include "briefer/auto_send.h"

namespace briefer {

const std::string* AutoSendCursor::take(const BrieferConfig& config) {
  if (next_ >= kAutoSendCount || config.autoSend[next_].empty()) return nullptr;
  return &config.autoSend[next_++];
}

}  // namespace briefer
