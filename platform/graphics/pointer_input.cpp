#include "platform/graphics/pointer_input.h"

#include <algorithm>

#include "platform/display/display.h"

namespace platform::graphics {

void movePointer(int x, int y) {
  MouseState& m = mouse();
  m.x = int16_t(std::clamp(x, int(m.minX), int(m.maxX)));
  m.y = int16_t(std::clamp(y, int(m.minY), int(m.maxY)));
}

void setButtons(uint16_t bits) {
  MouseState& m = mouse();
  for (int b = 0; b < 3; ++b) {
    const uint16_t bit = uint16_t(1 << b);
    if ((m.buttons & bit) == (bits & bit)) continue;
    MouseButtonLog& log = m.log[b];
    if (bits & bit) {
      ++log.presses;
      log.pressX = m.x, log.pressY = m.y;
    } else {
      ++log.releases;
      log.releaseX = m.x, log.releaseY = m.y;
    }
  }
  m.buttons = bits & 7;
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
