#include "plandesk/notice_box.h"

#include "plandesk/field_editing.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/shell_output.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/keys.h"
#include "screen/window.h"

using screen::kScreenRows, screen::FrameStyle, screen::FillFrame, screen::PutTextCentred,
    screen::ReadKey, screen::KeyWaiting, screen::ScreenBackup;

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

void writeRow25(std::string_view text) { platform::messageAt(kScreenRows, 1, text); }

void showRow25Notice(std::string_view text) {
  const ScreenBackup rows;  // a long message takes rows above 25 too
  writeRow25(text);
  waitAnyKey();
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
