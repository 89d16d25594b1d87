// briefer: the briefing dialer. A menu to call the briefing service through the modem (a
// plain terminal whose session is logged to "briefer.afp"), to browse that log, or to end.
// Started with no arguments, by the planner's Alt-D or from a shell; it gives back the
// screen it found.
#include "briefer/browse.h"
#include "briefer/call.h"
#include "platform/base/settings.h"
#include "platform/display/terminfo/terminfo.h"
#include "screen/menu.h"
#include "screen/screen_start.h"

using screen::MenuItem, screen::SetMenuColours, screen::PopupMenu, screen::ScreenInit,
      screen::RequireTerminal;

namespace {

void callItem() { briefer::callBriefer(); }
void browseItem() { briefer::browseBriefer(); }

const MenuItem kMenu[] = {
    {"Call BRIEFER", 0, callItem, nullptr},
    {"Browse BRIEFER File", 0, browseItem, nullptr},
    {"Exit", 0, nullptr, nullptr},
};

}  // namespace

int main() {
  platform::useTerminfo(platform::ScreenMode::alternate);
  RequireTerminal("briefer");
  platform::checkSettings();
  ScreenInit();
  SetMenuColours({.box = 30, .hot = 47, .bar = 142});
  while (PopupMenu(3, kMenu, 11, 40) == 0) {
  }
  return 0;
}
