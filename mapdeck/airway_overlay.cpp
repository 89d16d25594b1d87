#include "mapdeck/airway_overlay.h"

namespace mapdeck {

// The airway overlays (Alt-V, Alt-J) and their labels are not built yet: nothing is shown.
void clearAirwayLabels() {}

void drawShownAirways(const ChartState&) {}

}  // namespace mapdeck
