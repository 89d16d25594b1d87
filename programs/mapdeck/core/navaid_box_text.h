#pragma once
// What the navaid box (Alt-N) shows and where it goes.
#include <array>
#include <string>

#include "aerodata/navaid_file.h"

namespace mapdeck {

// The box's top edge: the half of the screen away from the pointer.
int navaidBoxTop(int pointerY);

// The four lines of a navaid's data, for y 1, 15, 29 and 43 of the box.
std::array<std::string, 4> navaidBoxLines(const aerodata::NavaidRecord& navaid);

}  // namespace mapdeck
