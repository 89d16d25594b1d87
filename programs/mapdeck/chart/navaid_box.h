#pragma once
// The boxes about the navaid under the pointer: its data (Alt-N), and the word that it has
// no airways of a kind.
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// Alt-N at pointer (x, y); nothing without a navaid within 2 pixels.
void showNavaidBox(const ChartState& state, int x, int y);
// "No %s airways to this VOR" with the kind's word.
void noAirwaysBox(const char* word);

}  // namespace mapdeck
