// legtune: the waypoint and winds editor the shell runs after a verification. Lists the
// points of the plan with their winds, lets the pilot type winds, drop waypoints and take
// the winds aloft from the briefing log, and saves them to the work files on leaving.
//   legtune [cruise altitude in feet]
#include <cstdint>
#include <cstdlib>
#include <limits>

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

// The only argument as a decimal number (its leading digits); 0 with none or several.
int32_t cruiseAltitudeOf(int argc, char** argv) {
  if (argc != 2) return 0;
  long value = std::strtol(argv[1], nullptr, 10);
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) value = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  platform::useTerminfo();
  RequireTerminal("legtune");
  VideoInit();
  EditorState& state = editor();
  state.cruiseAltitude = cruiseAltitudeOf(argc, argv);
  if (!LoadScreenImage(kImageFile, state.image)) {
    platform::consoleWrite(kImageMissing);
    return kFileErrorStatus;
  }
  SetCursorShape(kNormalCursorStart, kNormalCursorEnd);
  loadList(true);
  return editList();
}
