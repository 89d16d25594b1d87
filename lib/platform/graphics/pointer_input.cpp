/*
 * Feeds a target's pointer into the shared mouse state: moves and button changes go through
 * applyMouseUnits as reports, while setPointerRanges writes ranges and position straight into the
 * fields.
 */
#include "platform/graphics/pointer_input.h"

#include "platform/display/display.h"
#include "platform/display/mouse_driver.h"

namespace platform::graphics {

void movePointer(int x, int y) { applyMouseUnits(mouse(), {MouseReport::Move, -1, 0, 0}, x, y); }

void setButtons(uint16_t bits) {
  MouseState& m = mouse();
  for (int8_t b = 0; b < 3; ++b) {
    const uint16_t bit = uint16_t(1 << b);
    // Unchanged buttons send no report: going from 1 to 3 presses only button 1.
    if ((m.buttons & bit) == (bits & bit)) continue;
    const MouseReport change{bits & bit ? MouseReport::Press : MouseReport::Release, b, 0, 0};
    applyMouseUnits(m, change, m.x, m.y);
  }
}

PointerRanges pointerRanges() {
  const MouseState& m = mouse();
  return {m.x, m.y, m.minX, m.maxX, m.minY, m.maxY};
}

void setPointerRanges(const PointerRanges& r) {
  MouseState& m = mouse();
  m.minX = r.minX, m.maxX = r.maxX, m.minY = r.minY, m.maxY = r.maxY;
  m.x = r.x, m.y = r.y;
}

}  // namespace platform::graphics
