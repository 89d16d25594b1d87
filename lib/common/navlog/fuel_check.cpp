/*
 * Tests the surplus against rising limits: at 10 an hour, 6 left passes VFR's 5 but fails IFR's
 * 7.5.
 */
#include "common/navlog/fuel_check.h"

namespace common {

const char* fuelWarning(int32_t fuelAmount, double totalFuel, float fuelRate) {
  const double excess = fuelAmount - totalFuel;
  if (excess < 0.01) return "** INADEQUATE FUEL FOR TRIP **";
  if (fuelRate * 0.5 > excess) return "** INADEQUATE FUEL FOR VFR **";
  if (fuelRate * 0.75 > excess) return "** INADEQUATE FUEL FOR IFR **";
  return "";
}

}  // namespace common
