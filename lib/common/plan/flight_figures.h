#pragma once
// The seven flight figures of the plan form, as the texts its cells hold. The shell checks
// them, passes them to the computing programs and carries them into the supplement file.
#include <array>
#include <string>

namespace common {

struct FlightFigures {
  std::string altitude;    // 5 cells: the 3 of the field and the form's 2 after them
  std::string airspeed;    // 3
  std::string fuelAmount;  // 8
  std::string fuelUnit;    // 1
  std::string climbSpeed;  // 3
  std::string climbRate;   // 4
  std::string fuelRate;    // 6
};

// The seven texts in command-line order.
inline std::array<std::string*, 7> figureTexts(FlightFigures& f) {
  return {&f.altitude,   &f.airspeed,  &f.fuelAmount, &f.fuelUnit,
          &f.climbSpeed, &f.climbRate, &f.fuelRate};
}
inline std::array<const std::string*, 7> figureTexts(const FlightFigures& f) {
  return {&f.altitude,   &f.airspeed,  &f.fuelAmount, &f.fuelUnit,
          &f.climbSpeed, &f.climbRate, &f.fuelRate};
}

}  // namespace common
