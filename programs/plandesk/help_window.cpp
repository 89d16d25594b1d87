#include "plandesk/help_window.h"

#include "common/text/data_cycle.h"
#include "plandesk/data_cycle_notice.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_output.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/window.h"

using screen::FrameStyle, screen::PutText, screen::SetCursorPos, screen::GetCursorState,
    screen::SetCursorShape, screen::WindowDraw, screen::Window, screen::OpenWindow;

namespace plandesk {

namespace {

constexpr const char* kHelpLines[] = {
    "   F1  HELP",
    "   F2  Verify/Edit/Enter Winds Aloft",
    "   F3  See Airport Data",
    "   F4  Compute & View Flight Plan",
    "   F5  Compute & Print Flight Plan",
    "   F6  Reverse Flight Plan",
    "   F7  Update Defaults",
    "   F8  Run MAPDECK (with",
    "       Destination)",
    "   F9  Save Route",
    "  F10  Recall Route",
    "ALT S  Pattern Search for Airport.",
    "ALT Z  Show Distance to Dest.",
    "ALT G  Route Files for GPS/Tablet",
    "ALT X  Exit program",
};

}  // namespace

void showHelp() {
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  Window window =
      OpenWindow(4, 35, 21, 75, WindowDraw::Blank, kHelpAttr, FrameStyle::Double, kHelpAttr);
  int line = 5;
  for (const char* text : kHelpLines) PutText(line++, 37, text);
  PutText(line, 37, cycleHelpLine(common::readDataCycle()));
  SetCursorShape(7, 0);  // start above end: no cursor
  waitAnyKey();
  SetCursorShape(6, 7);
  window.close();
  SetCursorPos(row, col);
  setTextColours(15, 0);
}

}  // namespace plandesk
