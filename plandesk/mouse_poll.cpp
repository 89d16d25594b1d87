#include "plandesk/mouse_poll.h"

#include "plandesk/shell_output.h"
#include "screen/mouse.h"

namespace plandesk {

namespace {

constexpr int kLeftButton = 1;

// Press information of buttons 0-2; the bits of the last call are the current state.
int pollPresses(int& pressed) {
  int bits = 0;
  pressed = 0;
  for (int b = 0; b < 3; ++b) {
    bits = MousePressInfo(b);
    if (gMouseButtons.button[b].presses > 0) pressed |= 1 << b;
  }
  return bits;
}

}  // namespace

bool mouseButtonPressed() {
  int pressed;
  int bits = pollPresses(pressed);
  return bits != 0 || pressed != 0;
}

int pressedButtons() {
  int pressed;
  int bits = pollPresses(pressed);
  return bits != 0 ? bits : pressed;
}

bool leftButtonClicked() { return pressedButtons() == kLeftButton; }

void waitMouseReleased() {
  while (MouseReleaseInfo(0) != 0) idleWait();
}

void pointerCell(int& row, int& col) {
  MouseStatus();
  row = gMouseButtons.y / 8 + 1;
  col = gMouseButtons.x / 8 + 1;
}

}  // namespace plandesk
