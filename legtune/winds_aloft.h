#pragma once
// The winds of every point from the briefing log ("briefer.afp"): the forecast of the
// nearest reference station ("windalft.loc"), interpolated to the cruise altitude, written
// to "planwind.$$$". Its message and set-choice windows are drawn on the editor's screen.
// The log may hold either table layout (see common/winds_aloft_log.h); the reading is in
// common/, the computation in winds_compute.h, the windows in winds_windows.h.
#include <cstdint>

#include "common/plan/work_files.h"

namespace legtune {

// fillWindsAloft: true when it wrote "planwind.$$$" (the editor then reloads its list with
// every waypoint shown). The station chosen for a point stays chosen for the next one, and
// from one call to the next, while none lies near enough.
bool fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin);

}  // namespace legtune
