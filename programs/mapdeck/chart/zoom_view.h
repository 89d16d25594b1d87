#pragma once
// The zoom view: 400 pixels a degree around a pixel of the normal view, with its own loop.
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// Draws the zoom view at the normal view's pixel (x, y) and runs it until a key or the
// right button; state.view.zoomed is set by the caller.
void zoomAt(ChartState& state, int x, int y);
// The zoom view's grid, ticks and labels around the reference.
void drawZoomGrid(int xr, int yr, int latRef, int lonRef);

}  // namespace mapdeck
