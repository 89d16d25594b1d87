#include "routegen/route_messages.h"

#include <cstdio>

#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/cells.h"

using screen::PutTextCentred;

namespace routegen {

void showInBox(std::string_view message) {
  if (!platform::consoleOnDisplay()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    return;
  }
  PutTextCentred(14, 40, message);
  platform::present();
}

void showOnRow25(std::string_view message) {
  platform::messageAt(25, 1, message);
  platform::present();
}

}  // namespace routegen
