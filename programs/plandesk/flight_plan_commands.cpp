#include "plandesk/flight_plan_commands.h"

#include <ctime>
#include <string>
#include <vector>

#include "common/plan/flight_args.h"
#include "common/plan/supplement_file.h"
#include "common/text/file_io.h"
#include "common/text/text_fields.h"
#include "plandesk/child_programs.h"
#include "plandesk/field_editing.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "plandesk/plan_values.h"
#include "plandesk/print_outcome.h"
#include "plandesk/shell_state.h"
#include "platform/printer/job_report.h"
#include "platform/printer/printer.h"
#include "screen/cells.h"
#include "screen/console_ops.h"
#include "screen/window.h"

using screen::ClearScreen, screen::ClearToEol, screen::GotoRowCol, screen::ScreenBackup;

using common::flightArguments;
using common::FlightFigures;
using common::kSupplementFile;
using common::SupplementValues;
using common::trimBothEnds;
using common::unableToWrite;
using common::writeSupplementFile;

namespace plandesk {

namespace {

void drawComputingBox() { drawNoticeBox({}, "Computing Flight Plan"); }

}  // namespace

void computeAndView() {
  if (shell().routeChanged) {
    showNotice("DATA Changed! Run Verify (F2)", "before viewing Flight Plan.",
               "Hit any key to continue");
    return;
  }
  // Row 25 keeps what logcalc said there: a leg the aircraft cannot fly, or why no log.
  const ScreenBackup backup(kChildScreenRows);
  drawComputingBox();
  const FlightFigures values = readPlanForm().figures;
  if (!checkPlanValues(values)) return;
  GotoRowCol(25, 1);  // no word of an earlier log stays beside this one
  ClearToEol();
  runSuiteProgram("logcalc", flightArguments(values));
  runSuiteProgram("logshow");
  homeField();
}

void computeAndPrint() {
  if (shell().routeChanged) {
    showNotice("DATA Changed! Run Verify (F2)", "before printing Flight Plan.",
               "Hit any key to continue");
    return;
  }
  ScreenBackup backup;
  drawComputingBox();
  const SupplementValues supplement = supplementOf(readPlanForm());
  if (!checkPlanValues(supplement.figures) ||
      !refuseUnreasonable(unreasonableDepartureTime(supplement.departureTime)))
    return;

  std::vector<std::string> args = flightArguments(supplement.figures);
  args.push_back(trimBothEnds(supplement.departureTime));

  const std::time_t printingStarted = std::time(nullptr);
  ClearScreen();
  platform::printer::JobReports reports;
  const platform::ChildResult logRun = runSuiteProgram("hardlog", args);
  std::vector<PrintedJob> jobs = {{"log", childJobOutcome(logRun, reports.take())}};
  // Row 25 over the form given back: what went wrong, or where the printed jobs went, so the
  // pilot knows where to look for the paper or the file. A program's own error is named,
  // never covered by where the other job went.
  std::string outcome;
  if (writeSupplementFile(supplement)) {
    const platform::ChildResult supplementRun = runSuiteProgram("addendum");
    jobs.push_back({"supplement", childJobOutcome(supplementRun, reports.take())});
    outcome = printOutcomeLine(jobs, platform::printer::jobsSince(printingStarted));
  } else {
    const std::string why = unableToWrite(kSupplementFile);
    jobs.push_back({"supplement", {platform::printer::JobOutcome::Failed, why}});
    outcome = jobs.front().outcome.kind == platform::printer::JobOutcome::Failed
                  ? printOutcomeLine(jobs, "")
                  : why;
  }
  backup.restore();
  homeField();
  if (!outcome.empty()) leaveRow25Message(outcome);
}

}  // namespace plandesk
