#pragma once
// The winds of every point from the briefing log ("briefer.afp"): the forecast of the
// nearest reference station ("windalft.loc") that the log forecasts, interpolated to the
// cruise altitude, written to "planwind.$$$". Its message and set-choice windows are drawn
// on the editor's screen. The log may hold either table layout (see
// common/winds/winds_aloft_log.h); the reading is in common/, the computation in
// winds_compute.h, the windows in winds_windows.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/plan/work_files.h"
#include "common/winds/for_use_window.h"

namespace legtune {

// What a fill did: whether it wrote "planwind.$$$", and the hours the chosen forecast is for
// (null when its title line gives none).
struct WindsFill {
  bool written = false;
  std::optional<common::winds_log::ForUseWindow> forUse;
  explicit operator bool() const { return written; }
};

// fillWindsAloft: writes "planwind.$$$" for the origin and the waypoints of the route that
// the list holds (listedIdents, in flight order; the editor then reloads the winds into its
// list). The station chosen for a point stays chosen for the next one while none lies near
// enough; every call starts with none chosen, so it is repeatable.
WindsFill fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin,
                         const std::vector<std::string>& listedIdents);
// The same for every waypoint of the route, as the list holds them when it is loaded.
WindsFill fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin);

}  // namespace legtune
