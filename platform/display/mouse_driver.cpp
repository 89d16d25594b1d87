#include "platform/display/mouse_driver.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
int16_t clampUnits(int64_t units, int16_t lo, int16_t hi) {
  if (lo > hi) std::swap(lo, hi);
  return int16_t(std::clamp(units, int64_t(lo), int64_t(hi)));
}

void countUp(uint16_t& n) {
  if (n < 0xffff) ++n;
}

int64_t scaled(int v, int mul, int div) { return div > 0 ? int64_t(v) * mul / div : 0; }
}  // namespace

void applyMouseReport(MouseState& s, const MouseReport& r, const MouseScale& scale) {
  s.x = clampUnits(scaled(r.col, scale.mulX, scale.divX), s.minX, s.maxX);
  s.y = clampUnits(scaled(r.row, scale.mulY, scale.divY), s.minY, s.maxY);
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
