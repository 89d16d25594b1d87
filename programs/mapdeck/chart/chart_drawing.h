#pragma once
// The pieces of one drawing of the chart: grid, navaid and airport symbols, legend.
#include <string_view>

#include "mapdeck/core/chart_state.h"

namespace mapdeck {

void drawGrid(const ChartView& view);
void drawNavaid(std::string_view ident, int x, int y, int magVar);
// Nothing when the runway filter hides the airport.
void drawAirport(const ChartState& state, std::string_view ident, int x, int y, int blueFlag,
                 int runwayLength);
void drawLegend(const ChartState& state);

// The legend's names of the filters.
std::string_view ownershipLegend(bool showPrivate);
std::string_view runwayLegend(int runwayFilter);

}  // namespace mapdeck
