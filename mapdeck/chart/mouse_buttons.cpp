#include "mapdeck/chart/mouse_buttons.h"

#include "screen/keys.h"
#include "screen/mouse.h"

namespace mapdeck {

namespace {
constexpr int kPollMs = 20;
}  // namespace

int pressedButtons() {
  int bits = 0;
  for (int button = 0; button < 3; ++button) {
    bits |= MousePressInfo(button);
    if (gMouseButtons.button[button].presses > 0) bits |= 1 << button;
  }
  return bits;
}

void waitButtonsUp() {
  while (MouseStatus() != 0) IdleWait(kPollMs);
}

void settleButtons() {
  waitButtonsUp();
  for (int button = 0; button < 3; ++button) MousePressInfo(button);
}

void waitKeyOrButton() {
  for (;;) {
    if (KeyWaiting()) {
      ReadKey();
      return;
    }
    if (MousePressInfo(0) != 0 || gMouseButtons.button[0].presses > 0) {
      settleButtons();
      return;
    }
    IdleWait(kPollMs);
  }
}

}  // namespace mapdeck
