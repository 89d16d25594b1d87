#include "plandesk/flight_plan_commands.h"

#include <ctime>
#include <string>
#include <vector>

#include "common/text/file_io.h"
#include "common/plan/flight_args.h"
#include "common/plan/supplement_file.h"
#include "plandesk/child_programs.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_values.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/console.h"
#include "platform/printer/printer.h"
#include "screen/cells.h"
#include "screen/console_ops.h"

using screen::ClearScreen;

using common::FlightFigures;
using common::SupplementValues;
using common::flightArguments;
using common::kSupplementFile;
using common::unableToWrite;
using common::writeSupplementFile;

namespace {

void drawComputingBox() {
  saveScreen();
  drawNoticeBox({}, "Computing Flight Plan");
}

}  // namespace

void computeAndView() {
  if (shell().routeChanged) {
    showNotice("DATA Changed! Run Verify (F2)", "before viewing Flight Plan.", "Hit any key to continue");
    return;
  }
  drawComputingBox();
  const FlightFigures values = readPlanValues();
  if (!checkPlanValues(values)) return;
  runChild("logcalc", flightArguments(values));
  runChild("logshow");
  restoreScreen();
  homeField();
}

void computeAndPrint() {
  if (shell().routeChanged) {
    showNotice("DATA Changed! Run Verify (F2)", "before printing Flight Plan.", "Hit any key to continue");
    return;
  }
  drawComputingBox();
  SupplementValues form;
  form.origin = readIdent(kOrigin);
  form.destination = readIdent(kDestination);
  form.planText1 = trimControlTail(readField(kPlanText1));
  form.planText2 = trimControlTail(readField(kPlanText2));
  form.figures = trimmed(readPlanValues());
  form.planText3 = trimControlTail(readField(kPlanText3));
  form.planText4 = trimControlTail(readField(kPlanText4));
  form.departureTime = trimControlTail(readField(kDepartureTime));
  if (form.departureTime.empty()) form.departureTime.assign(1, '!');
  if (!checkPlanValues(form.figures)) return;

  std::vector<std::string> args = flightArguments(form.figures);
  args.push_back(argumentOf(form.departureTime));
  form.routing = readRouting();

  const std::time_t printingStarted = std::time(nullptr);
  ClearScreen();
  runChild("hardlog", args);
  // One line at row 25 before the restore below covers it: what went wrong, or where the
  // printed jobs went, so the pilot knows where to look for the paper or the file.
  std::string outcome;
  if (writeSupplementFile(form)) {
    runChild("addendum");
    outcome = platform::printer::jobsSince(printingStarted);
  } else {
    outcome = unableToWrite(kSupplementFile);
  }
  if (!outcome.empty()) {
    writeAt(25, 1, outcome, platform::consoleTextAttrNow());
    waitAnyKey();
  }
  restoreScreen();
  homeField();
}
