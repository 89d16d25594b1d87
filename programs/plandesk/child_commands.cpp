#include "plandesk/child_commands.h"

#include <string>
#include <vector>

#include "common/plan/departure_time.h"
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
  std::string failure;
  {
    const ScreenBackup rows(kChildScreenRows);
    ClearScreen();
    if (!runSuiteProgram("mapdeck", {common::trimBothEnds(destination)}).succeeded())
      failure = failedChildMessage();
  }
  MouseRangeX(0, 639);
  MouseRangeY(0, 199);
  homeField();
  // The whole of why the chart could not be drawn, over the form until the next key.
  if (!failure.empty()) leaveRow25Message(failure);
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

// The dialer takes the forecast for the form's departure time, when it holds one.
void runBriefing() {
  std::vector<std::string> args;
  const std::string departure = common::trimBothEnds(readPlanForm().departureTime);
  if (const auto time = common::parseDepartureTime(departure); time && time->given)
    args = {"--departure", departure};
  runSuiteProgram("briefer", args);
}

}  // namespace plandesk
