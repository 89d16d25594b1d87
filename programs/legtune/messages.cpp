#include "legtune/messages.h"

#include <cstdlib>

#include "platform/display/console.h"
#include "screen/cells.h"

using screen::kScreenCols, screen::FillRect;

namespace legtune {

namespace {

constexpr int kMessageRow = 25;
constexpr uint8_t kMessageRowAttr = 7;

}  // namespace

std::string invalidWindMessage(const std::string& ident) {
  return "Wind for " + ident + " waypoint invalid" + "  Hit any key to return";
}

void showMessage(const std::string& text) { platform::messageAt(kMessageRow, 1, text); }

void clearMessage() { FillRect(kMessageRow, 1, kMessageRow, kScreenCols, ' ', kMessageRowAttr); }

void bell() { platform::consoleWrite("\a"); }

void fileError(const std::string& message) {
  showMessage(message);
  std::exit(kFileErrorStatus);
}

}  // namespace legtune
