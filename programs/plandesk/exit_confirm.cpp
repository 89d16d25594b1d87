#include "plandesk/exit_confirm.h"

#include <cstdio>
#include <cstdlib>

#include "common/plan/work_file_names.h"
#include "common/plan/work_files.h"
#include "plandesk/defaults_file.h"
#include "plandesk/form_layout.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/console_ops.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/mouse.h"
#include "screen/window.h"

using common::kNavLogFile;
using screen::FrameStyle, screen::FillFrame, screen::PutTextCentred, screen::ClearScreen,
    screen::SetCursorPos, screen::GetCursorState, screen::ReadKey, screen::KeyWaiting,
    screen::MouseShow, screen::MouseHide, screen::ScreenBackup;

using common::kWindFile;

namespace plandesk {

namespace {

void drawExitBox() { FillFrame(13, 17, 17, 63, kBoxAttr, FrameStyle::Double, kBoxAttr); }

bool onAltXButton(int row, int col) {
  const MenuButton* b = buttonAt(row, col);
  return b != nullptr && b->scanCode == scan::kAltX;
}

}  // namespace

void leaveProgram() {
  MouseHide();
  setTextColours(15, 0);
  ClearScreen();
  std::remove(kWindFile);
  std::remove(kNavLogFile);
  std::exit(0);
}

void confirmExit() {
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  // Saving the defaults moves to field 0; going back to the cursor means its field too.
  const int field = shell().currentField;
  const ScreenBackup backup;  // leaveProgram ends the program without it
  drawExitBox();
  if (shell().defaultsChanged) {
    PutTextCentred(14, 40, "Would you like to update the");
    PutTextCentred(15, 40, "defaults before exiting? (y/[n])");
    const int ch = platform::key::charOf(ReadKey());
    if (ch == 'y' || ch == 'Y') writeDefaults();
    drawExitBox();
  }
  PutTextCentred(15, 40, "Hit ALT-X again if you really want to exit");
  MouseShow();
  for (;;) {
    if (KeyWaiting()) {
      const uint16_t word = ReadKey();
      if (word == platform::key::alt('x')) leaveProgram();
      break;
    }
    if (mouseButtonPressed()) {
      waitMouseReleased();
      int r, c;
      pointerCell(r, c);
      if (onAltXButton(r, c)) leaveProgram();
      break;
    }
    idleWait();
  }
  shell().currentField = field;
  SetCursorPos(row, col);
}

}  // namespace plandesk
