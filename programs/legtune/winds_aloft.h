#pragma once
// The winds of every point from the briefing log ("briefer.afp"): the forecast of the
// nearest reference station ("windalft.loc") that the log forecasts, interpolated to the
// cruise altitude, written to "planwind.$$$". Its message and set-choice windows are drawn
// on the editor's screen. The log may hold either table layout (see
// common/winds/winds_aloft_log.h); the reading is in common/, the computation in
// winds_compute.h, the windows in winds_windows.h.
#include <cstdint>
#include <string>
#include <vector>

#include "common/plan/work_files.h"

namespace legtune {

// fillWindsAloft: true when it wrote "planwind.$$$" for the origin and the waypoints of the
// route that the list holds (listedIdents, in flight order; the editor then reloads the
// winds into its list). The station chosen for a point stays chosen for the next one while
// none lies near enough; every call starts with none chosen, so it is repeatable.
bool fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin,
                    const std::vector<std::string>& listedIdents);
// The same for every waypoint of the route, as the list holds them when it is loaded.
bool fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin);

}  // namespace legtune
