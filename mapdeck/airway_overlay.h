#pragma once
// The airways on show ("lastshow.nav"), redrawn with every drawing of the normal view.
#include "mapdeck/chart_state.h"

namespace mapdeck {

// Empties the airway label list before a drawing.
void clearAirwayLabels();
// Draws the airways that "lastshow.nav" names, if it exists.
void drawShownAirways(const ChartState& state);

}  // namespace mapdeck
