#pragma once
// One airway drawn from its database lines: its line through every fix, and its name in a
// box at each stretch's label position.
#include <string>

#include "mapdeck/core/airway_kinds.h"
#include "mapdeck/core/airway_labels.h"
#include "mapdeck/core/chart_view.h"

namespace mapdeck {

// Nothing is drawn for a name not in the kind's index. Fatal: "Can't open %s, err=%d" for
// the index or the ".dat" file.
void drawAirway(const ChartView& view, const std::string& name, const AirwayStyle& style,
                AirwayLabels& labels);

}  // namespace mapdeck
