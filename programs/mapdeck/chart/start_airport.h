#pragma once
// The view and the ownership filter taken from an airport: at start-up and after Ins.
#include "aerodata/airport_file.h"
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// The chart keeps the first 7 runways of an airport.
inline constexpr int kChartRunways = 7;

// startView from its position; private airports shown when its use bits (3-4) are not 0.
void startFrom(ChartState& state, const aerodata::AirportRecord& airport);

}  // namespace mapdeck
