#include "plandesk/child_commands.h"

#include <string>

#include "plandesk/child_programs.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/console.h"
#include "screen/cells.h"
#include "screen/console_ops.h"
#include "screen/mouse.h"

using screen::PutText, screen::GotoRowCol, screen::ClearScreen, screen::ClearToEol,
      screen::MouseRangeX, screen::MouseRangeY;

void showChart() {
  const std::string destination = readFieldCells(kDestination, 4);
  saveRows1To24();
  ClearScreen();
  runChild("mapdeck", {argumentOf(destination)});
  restoreRows1To24();
  MouseRangeX(0, 639);
  MouseRangeY(0, 199);
  homeField();
}

void searchAirports() {
  saveRows1To24();
  ClearScreen();
  runChild("portseek");
  GotoRowCol(25, 1);
  ClearToEol();
  PutText(25, 28, "Hit any key to continue");
  waitAnyKey();
  GotoRowCol(25, 1);
  ClearToEol();
  restoreRows1To24();
  homeField();
}

void runBriefing() { runChild("briefer"); }
