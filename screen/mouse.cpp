#include "screen/mouse.h"

#include <algorithm>
#include <utility>

#include "platform/display/display.h"

MouseButtonState gMouseButtons;

namespace {

constexpr int kButtonsOfTheMouse = 3;

// Decodes what the terminal has sent since the last look (mouse reports included).
platform::MouseState& driver() {
  platform::keyWaiting();
  return platform::mouse();
}

int16_t clampTo(int v, int16_t lo, int16_t hi) { return int16_t(std::clamp(v, int(lo), int(hi))); }

void setRange(int min, int max, int16_t& lo, int16_t& hi, int16_t& pos) {
  // The driver swaps limits given the wrong way round.
  if (min > max) std::swap(min, max);
  lo = clampTo(min, INT16_MIN, INT16_MAX);
  hi = clampTo(max, INT16_MIN, INT16_MAX);
  pos = clampTo(pos, lo, hi);
}

}  // namespace

int MouseReset() {
  platform::MouseState& m = driver();
  m.minX = 0;
  m.maxX = 639;
  m.minY = 0;
  m.maxY = 199;
  m.x = 320;
  m.y = 96;
  m.visible = 0;
  for (platform::MouseButtonLog& log : m.log) log = {};
  return kButtonsOfTheMouse;
}

int MouseShow() {
  platform::MouseState& m = driver();
  // Showing an already shown pointer does not count up: one hide hides it again.
  if (m.visible < 1) ++m.visible;
  platform::mouseChanged();
  return 0;
}

int MouseHide() {
  platform::MouseState& m = driver();
  if (m.visible > INT16_MIN) --m.visible;
  platform::mouseChanged();
  return 0;
}

int MouseStatus() {
  const platform::MouseState& m = driver();
  gMouseButtons.x = m.x;
  gMouseButtons.y = m.y;
  return m.buttons;
}

int MouseMoveTo(int x, int y) {
  platform::MouseState& m = driver();
  m.x = clampTo(x, m.minX, m.maxX);
  m.y = clampTo(y, m.minY, m.maxY);
  platform::mouseChanged();
  return 0;
}

int MousePressInfo(int button) {
  platform::MouseState& m = driver();
  if (button < 0 || button >= kMouseButtons) return m.buttons;
  MouseButtonState::Button& b = gMouseButtons.button[button];
  if (button < kButtonsOfTheMouse) {
    platform::MouseButtonLog& log = m.log[button];
    b.presses = log.presses;
    b.pressX = log.pressX;
    b.pressY = log.pressY;
    log.presses = 0;
  } else {
    b.presses = b.pressX = b.pressY = 0;
  }
  return m.buttons;
}

int MouseReleaseInfo(int button) {
  platform::MouseState& m = driver();
  if (button < 0 || button >= kMouseButtons) return m.buttons;
  MouseButtonState::Button& b = gMouseButtons.button[button];
  if (button < kButtonsOfTheMouse) {
    platform::MouseButtonLog& log = m.log[button];
    b.releases = log.releases;
    b.releaseX = log.releaseX;
    b.releaseY = log.releaseY;
    log.releases = 0;
  } else {
    b.releases = b.releaseX = b.releaseY = 0;
  }
  return m.buttons;
}

int MouseRangeX(int min, int max) {
  platform::MouseState& m = driver();
  setRange(min, max, m.minX, m.maxX, m.x);
  return 0;
}

int MouseRangeY(int min, int max) {
  platform::MouseState& m = driver();
  setRange(min, max, m.minY, m.maxY, m.y);
  return 0;
}
