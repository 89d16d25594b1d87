#include "briefer/auto_send.h"

namespace briefer {

const std::string* AutoSendCursor::peek(const BrieferConfig& config) const {
  if (next_ >= kAutoSendCount || config.autoSend[next_].empty()) return nullptr;
  return &config.autoSend[next_];
}

const std::string* AutoSendCursor::take(const BrieferConfig& config) {
  const std::string* text = peek(config);
  if (text) ++next_;
  return text;
}

}  // namespace briefer
