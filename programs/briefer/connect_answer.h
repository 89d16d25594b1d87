#pragma once
// Whether the modem has answered a dial with CONNECT. Its result codes come as lines of
// their own ("\r\nCONNECT 2400\r\n", "\r\nNO CARRIER\r\n"); only CONNECT means the service
// is on the line.
#include <string>
#include <string_view>

namespace briefer {

class ConnectAnswer {
 public:
  // The received bytes, in arrival order.
  void see(std::string_view bytes);
  bool answered() const { return answered_; }

 private:
  std::string lineStart_;  // the current line's first characters, at most the word's length
  bool answered_ = false;
};

}  // namespace briefer
