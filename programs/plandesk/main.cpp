// plandesk: the planner shell. Shows the plan form, edits it in place and runs one command
// per function key, Alt key or menu button, starting the suite's other programs.
#include <cstdio>

#include "plandesk/main_loop.h"
#include "plandesk/planner_lock.h"
#include "plandesk/start_up.h"
#include "platform/base/program_options.h"
#include "platform/base/settings.h"
#include "platform/display/terminfo/terminfo.h"
#include "platform/printer/target_setting.h"
#include "screen/screen_start.h"

using screen::RequireTerminal;

namespace {

const platform::ProgramHelp kHelp{
    .name = "plandesk",
    .synopsis = "plandesk",
    .description =
        "The planner shell: shows the plan form, edits it in place and runs one command per\n"
        "function key, Alt key or menu button, starting the suite's other programs from\n"
        "beside itself: F1 help, F2 verify and edit the winds, F3 airport data, F4 view and\n"
        "F5 print the log, F6 reverse, F7 defaults, F8 chart, F9 save and F10 recall a\n"
        "route, Alt-S airport search, Alt-D briefing, Alt-Z distance, Alt-X exit.\n"
        "Needs a terminal that can position its cursor; one planner a directory.",
    .files =
        "amfl.scd afpi.scd afd.scd     screen images (data)\n"
        "apt.idx apt.dat rwy.dat freq.idx freq.dat   airports (data)\n"
        "info.dft                      the form's defaults (F7 writes them)\n"
        "myroutes.sav                  saved routes (F9, F10)\n"
        "origdest.$$$ plansupp.$$$     work files it writes for its programs\n"
        "planwind.$$$ fplanout.$$$     work files it deletes at Alt-X\n"
        "plandesk.lock                 held while it runs\n"
        "platform.cfg                  device settings",
    .exitStatus =
        "0    left with Alt-X, or a screen image is missing\n"
        "255  no usable terminal, a bad platform.cfg, another planner in this directory,\n"
        "     or an unknown option",
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  // A bad settings file is refused before anything shows.
  platform::checkSettings();
  platform::printer::checkPrinterSetting();
  platform::useTerminfo(platform::ScreenMode::alternate);
  RequireTerminal("plandesk");
  const std::string refused = plandesk::takePlannerLock();
  if (!refused.empty()) {
    std::fprintf(stderr, "%s\n", refused.c_str());
    return 255;
  }
  plandesk::startUp();
  plandesk::mainLoop();
}
