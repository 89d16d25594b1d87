#include "common/plan/fuel_unit.h"

#include <cctype>

namespace common {

std::string fuelUnitName(const std::string& fuelUnit) {
  if (fuelUnit.empty() || !std::isalpha(static_cast<unsigned char>(fuelUnit[0]))) return "";
  if (fuelUnit[0] == 'P') return "LB";
  if (fuelUnit[0] == 'G') return "GAL";
  return fuelUnit.substr(0, 1);
}

}  // namespace common
