#include "mapdeck/chart/chart_fatal.h"

#include <cstdio>
#include <cstdlib>

#include "aerodata/console/fatal_report.h"
#include "mapdeck/core/chart_state.h"
#include "platform/display/console.h"
#include "platform/graphics/graphics.h"

namespace mapdeck {

void chartFatal(const aerodata::Fatal& fatal) {
  if (platform::graphics::graphicsOn()) platform::graphics::leaveGraphics();
  // A text dialog may hold the console on the display: the message goes where the
  // program's own output goes.
  platform::consoleUseDisplay(false);
  aerodata::reportFatal(fatal);
  std::remove(common::kShownAirwaysFile);
  std::exit(fatal.exitStatus);
}

}  // namespace mapdeck
