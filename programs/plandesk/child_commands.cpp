#include "plandesk/child_commands.h"

#include <string>

#include "common/text/text_fields.h"
#include "plandesk/child_programs.h"
#include "plandesk/field_editing.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "plandesk/shell_output.h"
#include "platform/display/console.h"
#include "screen/cells.h"
#include "screen/console_ops.h"
#include "screen/mouse.h"
#include "screen/window.h"

using screen::PutText, screen::GotoRowCol, screen::ClearScreen, screen::ClearToEol,
    screen::MouseRangeX, screen::MouseRangeY, screen::ScreenBackup;

namespace plandesk {

void showChart() {
  const std::string destination = readPlanForm().destinationCells;
  {
    const ScreenBackup rows(kChildScreenRows);
    ClearScreen();
    runSuiteProgram("mapdeck", {common::trimBothEnds(destination)});
  }
  MouseRangeX(0, 639);
  MouseRangeY(0, 199);
  homeField();
}

void searchAirports() {
  const ScreenBackup rows(kChildScreenRows);
  ClearScreen();
  runSuiteProgram("portseek");
  GotoRowCol(25, 1);
  ClearToEol();
  PutText(25, 28, "Hit any key to continue");
  waitAnyKey();
  GotoRowCol(25, 1);
  ClearToEol();
  homeField();
}

void runBriefing() { runSuiteProgram("briefer"); }

}  // namespace plandesk
