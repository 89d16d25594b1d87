#include "briefer/modem.h"

#include <cstdint>

#include "platform/base/clock.h"
#include "platform/serial/serial_link.h"

namespace briefer {

namespace link = platform::serial;

void sendModemString(std::string_view text) {
  for (char ch : text) {
    if (link::hungUp()) return;
    if (ch == '~') {
      platform::delayMs(1000);
    } else if (!link::sendByte(uint8_t(ch))) {
      return;
    }
  }
}

}  // namespace briefer
