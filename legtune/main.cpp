// legtune: the waypoint and winds editor the shell runs after a verification. Lists the
// points of the plan with their winds, lets the pilot type winds, drop waypoints and take
// the winds aloft from the briefing log, and saves them to the work files on leaving.
//   legtune [cruise altitude in feet]
#include "legtune/command_line.h"
#include "legtune/editor_state.h"
#include "legtune/field_cursor.h"
#include "legtune/key_table.h"
#include "legtune/list_file.h"
#include "legtune/messages.h"
#include "platform/display/console.h"
#include "platform/display/terminfo/terminfo.h"
#include "screen/cursor.h"
#include "screen/screen_image.h"
#include "screen/screen_start.h"
#include "screen/video.h"

using screen::SetCursorShape, screen::LoadScreenImage, screen::RequireTerminal, screen::VideoInit;

namespace {

constexpr int kNormalCursorStart = 6, kNormalCursorEnd = 7;

}  // namespace

int main(int argc, char** argv) {
  platform::useTerminfo(platform::ScreenMode::alternate);
  RequireTerminal("legtune");
  VideoInit();
  legtune::EditorState& state = legtune::editor();
  state.cruiseAltitude = legtune::cruiseAltitudeOf(argc, argv);
  if (!LoadScreenImage(legtune::kImageFile, state.image)) {
    platform::consoleWrite(legtune::kImageMissing);
    return legtune::kFileErrorStatus;
  }
  SetCursorShape(kNormalCursorStart, kNormalCursorEnd);
  legtune::loadList(true);
  return legtune::editList();
}
