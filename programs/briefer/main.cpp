// briefer: the briefing dialer. A menu to call the briefing service through the modem (a
// plain terminal whose session is logged to "briefer.afp"), to fetch the briefing from the
// weather data service over the internet instead, to browse that log, or to end. Started
// by the planner's Alt-D (with the plan's departure time) or from a shell; it gives back
// the screen it found. "briefer --fetch" fetches without the screen, for a script.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "briefer/browse.h"
#include "briefer/call.h"
#include "briefer/command_line.h"
#include "briefer/fetch_briefing.h"
#include "platform/base/program_options.h"
#include "platform/base/settings.h"
#include "platform/display/terminfo/terminfo.h"
#include "screen/menu.h"
#include "screen/screen_start.h"

using screen::MenuItem, screen::SetMenuColours, screen::PopupMenu, screen::ScreenInit,
    screen::RequireTerminal;

namespace {

std::optional<int> departure;

void callItem() { briefer::callBriefer(); }
void fetchItem() { briefer::fetchOnScreen(departure); }
void browseItem() { briefer::browseBriefer(); }

const platform::ProgramHelp kHelp{
    .name = "briefer",
    .synopsis = "briefer [--departure HHMM]\nbriefer --fetch [--departure HHMM] [IDENT...]",
    .description =
        "The briefing dialer (the planner's Alt-D): Call dials the number of briefer.cfg\n"
        "through the modem and is a terminal to the briefing service (End hangs up, Insert\n"
        "sends the next configured text, F10 goes back to the first), logging what the\n"
        "service sends; Internet Briefing fetches today's winds-aloft bulletin (the one for\n"
        "the departure time, UTC, else for now) and the METARs and TAFs of the plan's\n"
        "airports from the weather data service instead (Esc gives up); Browse shows the\n"
        "log; Exit ends. It gives back the screen it found. --fetch does the internet\n"
        "briefing without the screen, for the IDENTs given, else the plan's airports.",
    .files =
        "briefer.cfg    the number, line speed, serial port and texts to send\n"
        "briefer.afp    the session log, replaced at every call or fetch\n"
        "origdest.$$$   the plan's airports, for the METARs and TAFs\n"
        "brieferb.scd   the log browser's screen image (data)\n"
        "platform.cfg   the device of each serial port; the weather service's address",
    .exitStatus =
        "0    left with Exit; with --fetch, a new briefer.afp written\n"
        "255  no usable terminal, a bad platform.cfg, or an unknown option; with --fetch,\n"
        "     no new briefer.afp (the reason on standard error)",
    .ownOptions = {"--departure"},
    .ownFlags = {"--fetch"},
};

const MenuItem kMenu[] = {
    {"Call BRIEFER", 0, callItem, nullptr},
    {"Internet Briefing", 0, fetchItem, nullptr},
    {"Browse BRIEFER File", 0, browseItem, nullptr},
    {"Exit", 0, nullptr, nullptr},
};

}  // namespace

int main(int argc, char** argv) {
  const int operandsFrom = platform::takeStandardOptions(argc, argv, kHelp);
  briefer::BrieferArgs args;
  std::string refusal;
  if (!briefer::parseBrieferArgs(std::vector<std::string>(argv + 1, argv + argc),
                                 static_cast<std::size_t>(operandsFrom - 1), args, refusal)) {
    std::fprintf(stderr, "briefer: %s\n", refusal.c_str());
    return 255;
  }
  departure = args.departure;
  if (args.fetch) {
    platform::checkSettings();
    return briefer::fetchFromShell(args.idents, args.departure);
  }
  platform::useTerminfo(platform::ScreenMode::alternate);
  RequireTerminal("briefer");
  platform::checkSettings();
  ScreenInit();
  SetMenuColours({.box = 30, .hot = 47, .bar = 142});
  while (PopupMenu(4, kMenu, 11, 40) == 0) {
  }
  return 0;
}
