#pragma once
// A target's pointer into the display's mouse state, in frame-buffer pixels: the position
// kept within the ranges the program set, presses and releases counted per button with
// their positions, as the mouse driver keeps them.
#include <cstdint>

namespace platform::graphics {

void movePointer(int x, int y);
// bits: 1 left, 2 right, 4 middle; each change of a bit counts as a press or a release at
// the current position.
void setButtons(uint16_t bits);

// The pixel ranges of graphics, and the display's own ranges and position put back.
struct PointerRanges {
  int16_t x, y, minX, maxX, minY, maxY;
};
PointerRanges pointerRanges();
void setPointerRanges(const PointerRanges& ranges);

}  // namespace platform::graphics
