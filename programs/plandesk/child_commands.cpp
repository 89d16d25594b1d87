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

namespace {

// The search's result stays on the screen until a key; row 25 says so.
void waitOverSearchResult() {
  GotoRowCol(25, 1);
  ClearToEol();
  PutText(25, 28, "Hit any key to continue");
  waitAnyKey();
  GotoRowCol(25, 1);
  ClearToEol();
}

}  // namespace

void showChart() {
  const std::string destination = readPlanForm().destinationCells;
  std::string failure;
  {
    const ScreenBackup rows(kChildScreenRows);
    ClearScreen();
    const ChildRun run = runSuiteProgram("mapdeck", {common::trimBothEnds(destination)});
    if (!run.fault.empty())
      failure = run.fault;
    else if (!run.succeeded())
      failure = failedChildMessage();
  }
  MouseRangeX(0, 639);
  MouseRangeY(0, 199);
  homeField();
  // The whole of why the chart could not be drawn, over the form until the next key.
  if (!failure.empty()) leaveRow25Message(failure);
}

void searchAirports() {
  std::string fault;
  {
    const ScreenBackup rows(kChildScreenRows);
    ClearScreen();
    fault = runSuiteProgram("portseek").fault;
    if (fault.empty()) waitOverSearchResult();
  }
  homeField();
  // No result to read: why there is none, over the form given back.
  if (!fault.empty()) leaveRow25Message(fault);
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
