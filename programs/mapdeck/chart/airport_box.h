#pragma once
// Left click: the box with the data and runways of the airport under the pointer, over the
// chart, which comes back unchanged when it closes.
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// Nothing happens when no airport of the on-screen list is within 1 pixel of (x, y).
// Fatal (chartFatal): the airport database's failures; "MALLOC error" (255) when there is no
// memory for the chart under the box.
void showAirportBox(const ChartState& state, int x, int y);

}  // namespace mapdeck
