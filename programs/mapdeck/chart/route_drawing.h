#pragma once
// The planned route on the normal view: the direct course in light red, the waypoints in
// light cyan with a triangle and the ident at each intersection.
#include "mapdeck/core/chart_view.h"

namespace mapdeck {

// From "origdest.$$$" and "route$$$.$$$" of the current directory. Nothing without a
// readable "origdest.$$$"; the direct course alone without "route$$$.$$$".
void drawRoute(const ChartView& view);

}  // namespace mapdeck
