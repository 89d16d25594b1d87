#pragma once
// One complete drawing of the chart.
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// The normal view. Fatal (chartFatal) when a location file cannot be opened.
void redrawChart(ChartState& state);
// The navaids, the airports through their filters, and the legend, at the view's bounds
// (the normal view's or the zoom view's);
// the pointer goes to the airport named by pointerIdent, which is then emptied.
void drawPoints(ChartState& state);

}  // namespace mapdeck
