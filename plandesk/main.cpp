// plandesk: the planner shell. Shows the plan form, edits it in place and runs one command
// per function key, Alt key or menu button, starting the suite's other programs.
#include <cstdio>

#include "plandesk/main_loop.h"
#include "plandesk/planner_lock.h"
#include "plandesk/start_up.h"
#include "platform/base/settings.h"
#include "platform/display/terminfo/terminfo.h"
#include "platform/printer/target_setting.h"
#include "screen/screen_start.h"

using screen::RequireTerminal;

int main() {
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
