// addendum: prints the plan supplement of the plan in the working directory ("plansupp.$$$"):
// the airport pages of origin and destination, the filled-in flight-plan form and the
// international flight plan, with its message in "fpl.txt".
#include "addendum/supplement.h"
#include "platform/base/program_options.h"
#include "platform/base/settings.h"
#include "platform/display/display.h"
#include "platform/printer/printer.h"
#include "platform/printer/target_setting.h"

namespace {

constexpr int kNotPrinted = 255;

const platform::ProgramHelp kHelp{
    .name = "addendum",
    .synopsis = "addendum",
    .description =
        "Prints the plan supplement after the log (the planner's F5): a data page for the\n"
        "origin and one for the destination (runways, frequencies, services), then the\n"
        "flight-plan form filled in with the plan's values, then the international flight\n"
        "plan (FAA Form 7233-4), whose filed-plan message goes to fpl.txt. A missing work\n"
        "file or airport ends the job quietly with what was printed; a refused aircraft.pro\n"
        "prints nothing.",
    .files =
        "plansupp.$$$                          the supplement's values, from the planner\n"
        "apt.idx apt.dat rwy.dat freq.idx freq.dat   airports (data)\n"
        "faaplan.scd                           the flight-plan form (data)\n"
        "aircraft.pro                          the aircraft's values for the international plan\n"
        "origdest.$$$ route$$$.$$$ planwind.$$$   the plan whose log gives the total EET\n"
        "fpl.txt                               the filed-plan message, written\n"
        "platform.cfg                          where the printed pages go",
    .exitStatus =
        "0    printed, ended quietly, or a refused aircraft.pro shown\n"
        "255  the job could not be printed, an index could not be read, a bad\n"
        "     platform.cfg, or an unknown option",
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  // A bad settings file is refused here, before the printer job exists to be sent at exit.
  platform::checkSettings();
  platform::printer::checkPrinterSetting();
  platform::displayAttach();
  const int status = addendum::printSupplement();
  const platform::printer::JobResult job = platform::printer::finishJob();
  return !job.printed && !job.error.empty() ? kNotPrinted : status;
}
