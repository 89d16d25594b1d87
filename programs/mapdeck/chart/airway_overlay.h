#pragma once
// The airways on show ("lastshow.nav"): asked for at a navaid with Alt-V and Alt-J, and
// redrawn with every drawing of the normal view.
#include "mapdeck/core/airway_kinds.h"
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// Empties the airway label list before a drawing.
void clearAirwayLabels();
// Draws the airways that "lastshow.nav" names, if it exists.
void drawShownAirways(const ChartState& state);
// Alt-V (victor) or Alt-J (jet) at pointer (x, y): every airway of the kind through the
// navaid within 2 pixels, drawn over the chart as it stands and listed anew in
// "lastshow.nav"; the no-airways box when it has none. Fatal: "Error writing lastshow.nav".
void showAirwaysAt(const ChartState& state, const AirwayStyle& style, int x, int y);

}  // namespace mapdeck
