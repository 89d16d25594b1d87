// hardlog: computes the navigation log of the plan in the working directory and prints it.
//   hardlog altitude airspeed fuelAmount fuelUnit climbSpeed climbRate fuelRate departure
// departure is a time of day ("1430", "14:30", "9:05"), or "!" for none. The fuel figures are
// printed in the unit entered.
#include <cstdio>
#include <string>

#include "common/navlog/leg_engine.h"
#include "common/plan/departure_time.h"
#include "common/plan/flight_args.h"
#include "common/plan/plan_files.h"
#include "hardlog/print_set.h"
#include "hardlog/printed_log.h"
#include "hardlog/printer_wait.h"
#include "platform/base/program_options.h"
#include "platform/base/settings.h"
#include "platform/display/console.h"
#include "platform/printer/printer.h"
#include "platform/printer/target_setting.h"
#include "screen/console_ops.h"

using screen::ClearScreen;

namespace printer = platform::printer;

namespace {

constexpr int kPrinted = 1;
constexpr int kFileError = 255;

const platform::ProgramHelp kHelp{
    .name = "hardlog",
    .synopsis = "hardlog ALTITUDE AIRSPEED FUEL UNIT CLIMBSPEED CLIMBRATE FUELFLOW DEPARTURE",
    .description =
        "Computes the navigation log of the plan in the working directory and prints it: 132\n"
        "columns in condensed print after the set-up bytes of print.set. The values are\n"
        "logcalc's, the fuel figures printed in the unit entered; DEPARTURE is the time of\n"
        "day (1430, 14:30, 9:05) that gives each leg its clock time, or ! for none.\n"
        "While the printer cannot take the job it asks to fix it and waits for a key.\n"
        "The planner's F5 runs it, then addendum.",
    .files =
        "origdest.$$$ route$$$.$$$ planwind.$$$   the plan it reads\n"
        "print.set                                the printer's set-up bytes, if any\n"
        "platform.cfg                             where the printed pages go",
    .exitStatus =
        "1    the log was printed\n"
        "255  fewer than eight values, a bad departure time, print.set over 64 KiB, a work\n"
        "     file could not be read, the job was not printed, a bad platform.cfg, or an\n"
        "     unknown option",
    .dashWords = platform::DashWords::numbers,
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  // A bad settings file is refused here, before the printer job exists to be sent at exit.
  platform::checkSettings();
  printer::checkPrinterSetting();
  if (argc < 9) {
    std::fprintf(stderr,
                 "usage: hardlog altitude airspeed fuelAmount fuelUnit climbSpeed climbRate "
                 "fuelRate departure\n");
    return kFileError;
  }
  const common::FlightParams params = common::parseFlightArgs(argv + 1);
  const std::optional<common::DepartureTime> departure = common::parseDepartureTime(argv[8]);
  if (!departure) {
    platform::messageAt(25, 1, std::string("Unreasonable value Dep Time = ") + argv[8]);
    return kFileError;
  }

  ClearScreen();
  std::string refusal;
  printer::write(hardlog::readPrintSet(refusal));
  if (!refusal.empty()) {
    platform::messageAt(25, 1, refusal);
    printer::failJob(refusal);
    return kFileError;
  }

  common::PlanFiles plan;
  std::string error;
  if (!common::readPlanFiles(plan, error)) {
    platform::messageAt(25, 1, error);
    printer::failJob(error);
    return kFileError;
  }
  const common::NavLog log = common::computeNavLog(plan, params);

  // With no input left to confirm a fix, later pages are not waited for either; the job
  // then goes to the target as it is, and the status says whether it got there.
  // Escape at a prompt gives the job up: the rest of the log goes nowhere.
  hardlog::PrinterWait wait = hardlog::PrinterWait::Ready;
  const std::optional<int> departureMinutes =
      departure->given ? std::optional<int>(departure->minutes) : std::nullopt;
  hardlog::printNavLog(printer::stream(), plan, log, params, departureMinutes, [&] {
    if (wait == hardlog::PrinterWait::Ready) wait = hardlog::waitForPrinter();
  });
  std::fflush(printer::stream());
  if (wait == hardlog::PrinterWait::GivenUp) {
    printer::giveUpJob("given up at the printer error");
    return kFileError;
  }
  return printer::finishJob().printed ? kPrinted : kFileError;
}
