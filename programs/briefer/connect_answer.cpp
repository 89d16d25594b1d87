#include "briefer/connect_answer.h"

namespace briefer {

namespace {
constexpr std::string_view kConnect = "CONNECT";
}

void ConnectAnswer::see(std::string_view bytes) {
  for (char c : bytes) {
    if (answered_) return;
    if (c == '\r' || c == '\n') {
      lineStart_.clear();
    } else if (lineStart_.size() < kConnect.size()) {
      lineStart_ += c;
      answered_ = lineStart_ == kConnect;
    }
  }
}

}  // namespace briefer
