/*
 * Answers mouse calls from one state kept by the platform. The calls reach it through driver,
 * which first lets waiting input be decoded, so even a plain status call sees fresh values. Press
 * and release counts are used up by reading: PollMouseButtons and direct calls of MousePressInfo
 * draw on the same press counts, and what one takes the other no longer sees.
 */
#include "screen/mouse.h"

#include <algorithm>
#include <utility>

#include "platform/display/display.h"

namespace screen {

namespace {

constexpr int kButtonsOfTheMouse = 3;

// Decodes what the terminal has sent since the last look (mouse reports included).
platform::MouseState& driver() {
  platform::keyWaiting();
  return platform::mouse();
}

// Clamps before narrowing to 16 bits, so 70000 in a range of 0 to 639 becomes 639 and does not
// wrap.
int16_t clampTo(int v, int16_t lo, int16_t hi) { return int16_t(std::clamp(v, int(lo), int(hi))); }

void setRange(int min, int max, int16_t& lo, int16_t& hi, int16_t& pos) {
  // The driver swaps limits given the wrong way round.
  if (min > max) std::swap(min, max);
  lo = clampTo(min, INT16_MIN, INT16_MAX);
  hi = clampTo(max, INT16_MIN, INT16_MAX);
  // The pointer moves into the new range at once: from 320, a range of 0 to 100 puts it at 100.
  pos = clampTo(pos, lo, hi);
}

}  // namespace

int MouseReset() {
  platform::MouseState& m = driver();
  m.minX = 0;
  m.maxX = 639;
  m.minY = 0;
  m.maxY = 199;
  // At 8 units a cell this is column 40 and, with y at 96, row 12, both counted from 0.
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
  // Hides add up: two from a count of 1 reach -1, and it then takes two shows to return to 1.
  if (m.visible > INT16_MIN) --m.visible;
  platform::mouseChanged();
  return 0;
}

MousePointer MouseStatus() {
  const platform::MouseState& m = driver();
  return {m.buttons, m.x, m.y};
}

int MouseMoveTo(int x, int y) {
  platform::MouseState& m = driver();
  m.x = clampTo(x, m.minX, m.maxX);
  m.y = clampTo(y, m.minY, m.maxY);
  platform::mouseChanged();
  return 0;
}

MouseButtonInfo MousePressInfo(int button) {
  platform::MouseState& m = driver();
  if (button < 0 || button >= kButtonsOfTheMouse) return {m.buttons};
  platform::MouseButtonLog& log = m.log[button];
  const MouseButtonInfo info{m.buttons, log.presses, log.pressX, log.pressY};
  // Cleared after the copy into info; the position stays for later calls.
  log.presses = 0;
  return info;
}

MouseButtonInfo MouseReleaseInfo(int button) {
  platform::MouseState& m = driver();
  if (button < 0 || button >= kButtonsOfTheMouse) return {m.buttons};
  platform::MouseButtonLog& log = m.log[button];
  const MouseButtonInfo info{m.buttons, log.releases, log.releaseX, log.releaseY};
  log.releases = 0;
  return info;
}

ButtonPoll PollMouseButtons() {
  ButtonPoll poll;
  for (int button = 0; button < kButtonsOfTheMouse; ++button) {
    const MouseButtonInfo info = MousePressInfo(button);
    // Each look decodes new input, so the buttons can change between looks: heldBits gathers all
    // three, lastHeldBits keeps the final one.
    poll.heldBits |= info.buttons;
    poll.lastHeldBits = info.buttons;
    if (info.count > 0) poll.pressedBits |= 1 << button;
    if (button == 0) poll.leftPresses = info.count;
  }
  return poll;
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

}  // namespace screen
