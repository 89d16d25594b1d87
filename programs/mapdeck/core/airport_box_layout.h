#pragma once
// What the airport box shows and where: the airport the pointer is on, the half of the
// screen the box takes, and its texts in box coordinates.
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "mapdeck/core/visible_points.h"

namespace mapdeck {

// The box spans x 180-460 and 200 rows in the half of the screen away from the pointer.
inline constexpr int kAirportBoxLeft = 180, kAirportBoxRight = 460, kAirportBoxHeight = 200;

// The first airport of the on-screen list within 1 pixel of (x, y) on both axes; nullptr
// when there is none. Airports the filters hide are in the list too.
const OnScreenPoint* airportUnderPointer(const OnScreenAirports& list, int x, int y);

// The box's top row: below the middle for a pointer in the upper half, else at the top.
int airportBoxTop(int pointerY);

struct BoxText {
  int x, y;  // left/top, in box coordinates
  std::string text;
};

// The airport's lines, the runway heading and one line of three texts per runway. Lines
// beyond the box's bottom are left to its clipping.
std::vector<BoxText> airportBoxTexts(const aerodata::LoadedAirport& loaded);

}  // namespace mapdeck
