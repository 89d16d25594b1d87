#include "plandesk/notice_box.h"

#include <array>
#include <cstdint>

#include "plandesk/field_editing.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/shell_output.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/keys.h"
#include "screen/window.h"

using screen::SaveRect, screen::RestoreRect, screen::FrameStyle, screen::FillFrame,
    screen::PutTextCentred, screen::ReadKey, screen::KeyWaiting, screen::ScreenBackup;

namespace plandesk {

void drawNoticeBox(std::string_view line1, std::string_view line2, std::string_view line3) {
  FillFrame(13, 21, 17, 59, kBoxAttr, FrameStyle::Double, kBoxAttr);
  if (!line1.empty()) PutTextCentred(14, 40, line1);
  if (!line2.empty()) PutTextCentred(15, 40, line2);
  if (!line3.empty()) PutTextCentred(16, 40, line3);
}

void showNotice(std::string_view line1, std::string_view line2, std::string_view line3) {
  const ScreenBackup backup;
  drawNoticeBox(line1, line2, line3);
  waitAnyKey();
  homeField();
}

void showRow25Notice(std::string_view text) {
  std::array<uint8_t, 80 * 2> row25;
  SaveRect(25, 1, 25, 80, row25.data());
  writeAt(25, 1, text, platform::consoleTextAttrNow());
  waitAnyKey();
  RestoreRect(25, 1, 25, 80, row25.data());
}

void waitAnyKey() {
  for (;;) {
    if (KeyWaiting()) {
      ReadKey();
      return;
    }
    if (mouseButtonPressed()) {
      waitMouseReleased();
      return;
    }
    idleWait();
  }
}

}  // namespace plandesk
