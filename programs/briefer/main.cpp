// briefer: the briefing dialer. A menu to call the briefing service through the modem (a
// plain terminal whose session is logged to "briefer.afp"), to browse that log, or to end.
// Started with no arguments, by the planner's Alt-D or from a shell; it gives back the
// screen it found.
#include "briefer/browse.h"
#include "briefer/call.h"
#include "platform/base/program_options.h"
#include "platform/base/settings.h"
#include "platform/display/terminfo/terminfo.h"
#include "screen/menu.h"
#include "screen/screen_start.h"

using screen::MenuItem, screen::SetMenuColours, screen::PopupMenu, screen::ScreenInit,
    screen::RequireTerminal;

namespace {

void callItem() { briefer::callBriefer(); }
void browseItem() { briefer::browseBriefer(); }

const platform::ProgramHelp kHelp{
    .name = "briefer",
    .synopsis = "briefer",
    .description =
        "The briefing dialer (the planner's Alt-D): Call dials the number of briefer.cfg\n"
        "through the modem and is a terminal to the briefing service (End hangs up, Insert\n"
        "sends the next configured text, F10 goes back to the first), logging what the\n"
        "service sends; Browse shows that log; Exit ends. It gives back the screen it found.",
    .files =
        "briefer.cfg    the number, line speed, serial port and texts to send\n"
        "briefer.afp    the session log, replaced at every call\n"
        "brieferb.scd   the log browser's screen image (data)\n"
        "platform.cfg   the device of each serial port",
    .exitStatus =
        "0    left with Exit\n"
        "255  no usable terminal, a bad platform.cfg, or an unknown option",
};

const MenuItem kMenu[] = {
    {"Call BRIEFER", 0, callItem, nullptr},
    {"Browse BRIEFER File", 0, browseItem, nullptr},
    {"Exit", 0, nullptr, nullptr},
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  platform::useTerminfo(platform::ScreenMode::alternate);
  RequireTerminal("briefer");
  platform::checkSettings();
  ScreenInit();
  SetMenuColours({.box = 30, .hot = 47, .bar = 142});
  while (PopupMenu(3, kMenu, 11, 40) == 0) {
  }
  return 0;
}
