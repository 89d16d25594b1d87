#pragma once
// The chart's main loop: keys and mouse buttons until Escape.
#include <cstdint>

#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// A redraw of the normal view, with the route when it is shown.
void redrawWithRoute(ChartState& state);
// Acts on one keyboard word; false for Escape (the caller ends the program).
bool handleKey(ChartState& state, std::uint16_t word);
// Runs until Escape; returns the program's exit status.
int runChart(ChartState& state);
// What Escape does before the program ends: the pointer hidden, graphics left, the
// airways file deleted.
void leaveChart();
// The window was closed: the chart ends as at Escape, from whatever view or dialog it is in.
[[noreturn]] void closeChart();

}  // namespace mapdeck
