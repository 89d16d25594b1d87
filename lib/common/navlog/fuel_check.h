#pragma once
// The fuel check of a navigation log, the same on the screen and on paper.
#include <cstdint>

namespace common {

// "** INADEQUATE FUEL FOR TRIP **" when the fuel on board does not cover the trip, "... FOR
// VFR **" or "... FOR IFR **" when it does not cover the trip and 30 or 45 minutes of
// reserve at the fuel flow; "" when it does. All three figures in the unit entered.
const char* fuelWarning(int32_t fuelAmount, double totalFuel, float fuelRate);

}  // namespace common
