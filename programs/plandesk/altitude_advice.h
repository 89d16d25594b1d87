#pragma once
// Advice on the cruise altitude for the direct flight from departure to destination: clear of
// both fields by 1000 ft, and on the VFR hemispheric altitudes for the magnetic course once
// more than 3000 ft above the ground. Advice only: the plan stays as typed.
#include <cstdint>
#include <string>

namespace plandesk {

struct DirectFlight {
  std::string originIdent, destinationIdent;
  int originElevation = 0, destinationElevation = 0;  // feet
  int magCourse = 0;                                  // whole degrees, 0-360, origin to destination
};

// The row-25 warning for the altitude in feet, or "" when it needs none.
//  "Altitude 1500 ft: below field elevation + 1000 ft at KXXX" (the higher field when both are)
//  "Altitude 6500 ft: VFR eastbound (126°M) flies odd thousands + 500" (° in code page 437)
std::string altitudeAdvice(int32_t altitude, const DirectFlight& flight);

// The warning for the form's altitude, if any, on row 25 until the next key (notice_box.h);
// none for an altitude that plan_values.h finds unreasonable.
void adviseAltitude(const DirectFlight& flight);

}  // namespace plandesk
