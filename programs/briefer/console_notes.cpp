#include "briefer/console_notes.h"

#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/cells.h"

namespace briefer {

void faultLine(const std::string& text) {
  if (platform::consoleWhereX() != 1) platform::consoleWrite("\r\n");  // after the service's text
  platform::consoleTextColor(kFaultColour);
  platform::consolePrintf("%s\r\n", text.c_str());
  platform::consoleTextColor(kSessionColour);
}

void rowNote(const std::string& text) {
  screen::FillRect(25, 1, 25, screen::kScreenCols, ' ', kFaultColour);
  screen::PutText(25, 1, text.substr(0, screen::kScreenCols));
  platform::present();
}

}  // namespace briefer
