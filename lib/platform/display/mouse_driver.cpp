#include "platform/display/mouse_driver.h"

#include <algorithm>

namespace platform {

namespace {
int16_t clampUnits(int units, int16_t lo, int16_t hi) {
  if (lo > hi) std::swap(lo, hi);
  return int16_t(std::clamp(units, int(lo), int(hi)));
}

void countUp(uint16_t& n) {
  if (n < 0xffff) ++n;
}
}  // namespace

void applyMouseReport(MouseState& s, const MouseReport& r) {
  applyMouseUnits(s, r, r.col * 8, r.row * 8);
}

void applyMouseUnits(MouseState& s, const MouseReport& r, int x, int y) {
  s.x = clampUnits(x, s.minX, s.maxX);
  s.y = clampUnits(y, s.minY, s.maxY);
  if (r.action == MouseReport::Move) return;
  if (r.action == MouseReport::Press) {
    if (r.button < 0 || r.button > 2) return;
    s.buttons |= uint16_t(1u << r.button);
    MouseButtonLog& log = s.log[r.button];
    countUp(log.presses);
    log.pressX = s.x;
    log.pressY = s.y;
    return;
  }
  // A release names its button, or (older reports) means every button that was down.
  for (int b = 0; b < 3; ++b) {
    bool named = r.button == b;
    bool anyDown = r.button < 0 && (s.buttons & (1u << b));
    if (!named && !anyDown) continue;
    s.buttons &= uint16_t(~(1u << b));
    MouseButtonLog& log = s.log[b];
    countUp(log.releases);
    log.releaseX = s.x;
    log.releaseY = s.y;
  }
}

}  // namespace platform
