// logcalc: computes the navigation log of the plan in the working directory and writes it
// to "fplanout.$$$" for the viewer.
//   logcalc altitude airspeed fuelAmount fuelUnit climbSpeed climbRate fuelRate
#include <cstdio>
#include <string>

#include "common/navlog/leg_engine.h"
#include "common/plan/flight_args.h"
#include "common/text/file_io.h"
#include "logcalc/nav_log_file.h"
#include "platform/base/program_options.h"
#include "platform/display/console.h"

namespace logcalc {

using common::computeNavLog;
using common::FlightParams;
using common::NavLog;
using common::parseFlightArgs;
using common::PlanFiles;
using common::readPlanFiles;
using common::unableToWrite;
using common::writeWholeFile;

namespace {

constexpr int kFileError = 255;

// A run that fails leaves no log: the viewer would show the last plan's as this one's.
int fail(const std::string& message) {
  std::remove(kNavLogFile);
  platform::messageAt(25, 1, message);
  return kFileError;
}

}  // namespace

int run(int argc, char** argv) {
  if (argc < 8) {
    std::remove(kNavLogFile);
    std::fprintf(
        stderr,
        "usage: logcalc altitude airspeed fuelAmount fuelUnit climbSpeed climbRate fuelRate\n");
    return kFileError;
  }
  // The fuel figures stay in the unit entered, as on paper, so the two logs agree.
  const FlightParams params = parseFlightArgs(argv + 1);

  PlanFiles plan;
  std::string error;
  if (!readPlanFiles(plan, error)) return fail(error);

  NavLog log = computeNavLog(plan, params);
  std::string text = formatNavLog(plan, log, params);

  if (!writeWholeFile(kNavLogFile, text)) return fail(unableToWrite(kNavLogFile));
  // Row 25 stays in view under the viewer's screen and after it: the log is no plan to fly.
  if (log.windAboveAirspeed) {
    const std::string leg = common::legName(plan, log, common::firstLegAboveAirspeed(log));
    platform::messageAt(25, 1, "Wind above true airspeed on leg " + leg + ": no ground speed");
  }
  return 0;
}

}  // namespace logcalc

namespace {

const platform::ProgramHelp kHelp{
    .name = "logcalc",
    .synopsis = "logcalc ALTITUDE AIRSPEED FUEL UNIT CLIMBSPEED CLIMBRATE FUELFLOW",
    .description =
        "Computes the navigation log of the plan in the working directory (magnetic course,\n"
        "heading, distance, ground speed, time and fuel a leg, with the climb) and writes it\n"
        "for the viewer, e.g. \"logcalc 8500 120 60 G 80 500 9.5\": cruise altitude in feet,\n"
        "true airspeed in knots, fuel on board, its unit (G gallons, P pounds: the log is in\n"
        "the unit entered and names it), climb speed in knots, climb rate in feet a minute,\n"
        "fuel flow an hour. The planner's F4 runs it, then logshow.",
    .files =
        "origdest.$$$ route$$$.$$$ planwind.$$$   the plan it reads\n"
        "fplanout.$$$                             the log it writes (removed when it fails)",
    .exitStatus =
        "0    the log was written\n"
        "255  fewer than seven values, a work file could not be read or the log written,\n"
        "     or an unknown option",
    .dashWords = platform::DashWords::numbers,
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  return logcalc::run(argc, argv);
}
