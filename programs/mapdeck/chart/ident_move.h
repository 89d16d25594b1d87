#pragma once
// Ins: the view moves to an airport whose ident is typed on the text screen.
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// The longest ident taken; further keys ring the bell.
inline constexpr int kIdentEntryMax = 9;

void moveToIdent(ChartState& state);

}  // namespace mapdeck
