#pragma once
// The name of the fuel unit the pilot entered, for the logs to show beside the fuel figures.
#include <string>

namespace common {

// From the first character of the plan's fuel unit: "P" is "LB", "G" is "GAL", any other
// letter stands for itself; "" when there is no letter.
std::string fuelUnitName(const std::string& fuelUnit);

// The name after a blank, to follow a fuel figure; "" when there is none.
inline std::string fuelUnitSuffix(const std::string& fuelUnit) {
  const std::string name = fuelUnitName(fuelUnit);
  return name.empty() ? name : " " + name;
}

}  // namespace common
