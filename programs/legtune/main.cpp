// legtune: the waypoint and winds editor the shell runs after a verification. Lists the
// points of the plan with their winds, lets the pilot type winds, drop waypoints and take
// the winds aloft from the briefing log, and saves them to the work files on leaving.
//   legtune [cruise altitude in feet [departure time, HHMM UTC]]
#include "legtune/command_line.h"
#include "legtune/editor_state.h"
#include "legtune/field_cursor.h"
#include "legtune/key_table.h"
#include "legtune/list_file.h"
#include "legtune/messages.h"
#include "platform/base/program_options.h"
#include "platform/display/console.h"
#include "platform/display/terminfo/terminfo.h"
#include "screen/cursor.h"
#include "screen/screen_image.h"
#include "screen/screen_start.h"
#include "screen/video.h"

using screen::SetCursorShape, screen::LoadScreenImage, screen::RequireTerminal, screen::VideoInit;

namespace {

constexpr int kNormalCursorStart = 6, kNormalCursorEnd = 7;

const platform::ProgramHelp kHelp{
    .name = "legtune",
    .synopsis = "legtune [ALTITUDE [DEPARTURE]]",
    .description =
        "The waypoint and winds editor the planner runs after F2: lists the points of the\n"
        "route with their winds; type a wind (direction magnetic, velocity in knots), DEL\n"
        "drops a waypoint, F2 drops every fix not needed for navigation, INS takes the\n"
        "winds aloft for ALTITUDE (feet) from the briefing log, F1 help, ESC twice saves\n"
        "and returns. Without ALTITUDE, or with more than two words, the altitude is 0.\n"
        "DEPARTURE (HHMM UTC, or ! for none): INS says on row 25 when it lies outside the\n"
        "hours the chosen forecast is for.",
    .files =
        "legtune.scd                  its screen image (data)\n"
        "origdest.$$$ route$$$.$$$    the plan it reads; the kept waypoints are written back\n"
        "planwind.$$$                 the winds, read and written\n"
        "tmproute.$$$                 the waypoint file while it is replaced\n"
        "briefer.afp windalft.loc     the winds-aloft forecast and its stations (INS)",
    .exitStatus =
        "0    left with ESC\n"
        "255  no usable terminal, a work file or the screen image could not be used, or an\n"
        "     unknown option",
    .dashWords = platform::DashWords::numbers,
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  platform::useTerminfo(platform::ScreenMode::alternate);
  RequireTerminal("legtune");
  VideoInit();
  legtune::EditorState& state = legtune::editor();
  state.cruiseAltitude = legtune::cruiseAltitudeOf(argc, argv);
  state.departure = legtune::departureOf(argc, argv);
  if (!LoadScreenImage(legtune::kImageFile, state.image)) {
    platform::consoleWrite(legtune::kImageMissing);
    return legtune::kFileErrorStatus;
  }
  SetCursorShape(kNormalCursorStart, kNormalCursorEnd);
  legtune::loadList(true);
  return legtune::editList();
}
