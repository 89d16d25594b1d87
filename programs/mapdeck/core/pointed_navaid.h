#pragma once
// The navaid the mouse points at: the first of the on-screen list within 2 pixels of the
// pointer on both axes.
#include "mapdeck/core/visible_points.h"

namespace mapdeck {

const OnScreenPoint* navaidUnderPointer(const OnScreenNavaids& navaids, int x, int y);

}  // namespace mapdeck
