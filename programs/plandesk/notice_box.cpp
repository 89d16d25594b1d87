#include "plandesk/notice_box.h"

#include "plandesk/field_editing.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/display/message_lines.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/window.h"

using screen::kScreenRows, screen::kScreenCols, screen::SaveRect, screen::RestoreRect,
    screen::FrameStyle, screen::FillFrame, screen::PutTextCentred, screen::ReadKey,
    screen::KeyWaiting, screen::ScreenBackup, screen::GetCursorState, screen::SetCursorPos;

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

namespace {

// The first row a message takes, the rows from there to 25 being its lines.
int firstRowOf(std::string_view text) {
  const auto lines =
      static_cast<int>(platform::messageLines(text, kScreenCols, kScreenRows).size());
  return kScreenRows - lines + 1;
}

}  // namespace

void writeRow25(std::string_view text) { platform::messageAt(kScreenRows, 1, text); }

void showRow25Notice(std::string_view text) {
  const ScreenBackup rows;  // a long message takes rows above 25 too
  writeRow25(text);
  waitAnyKey();
}

void leaveRow25Message(std::string_view text) {
  takeDownRow25Message();
  Row25Message& message = shell().message;
  message.firstRow = firstRowOf(text);
  SaveRect(message.firstRow, 1, kScreenRows, kScreenCols, message.cells.data());
  // The cursor stays in the form, where the next key goes.
  int row = 0, col = 0, startLine = 0, endLine = 0;
  GetCursorState(row, col, startLine, endLine);
  writeRow25(text);
  SetCursorPos(row, col);
}

void takeDownRow25Message() {
  Row25Message& message = shell().message;
  if (message.firstRow == 0) return;
  RestoreRect(message.firstRow, 1, kScreenRows, kScreenCols, message.cells.data());
  message.firstRow = 0;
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
