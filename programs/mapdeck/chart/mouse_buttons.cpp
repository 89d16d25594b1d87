/*
 * Polls the mouse and keyboard for the chart's waits, so that one click does not act twice.
 */
#include "mapdeck/chart/mouse_buttons.h"

#include "screen/keys.h"
#include "screen/mouse.h"

using screen::ReadKey, screen::KeyWaiting, screen::IdleWait, screen::MouseButtonInfo,
    screen::MouseStatus, screen::MousePressInfo;

namespace mapdeck {

namespace {
constexpr int kPollMs = 20;
}  // namespace

void waitButtonsUp() {
  while (MouseStatus().buttons != 0) IdleWait(kPollMs);
}

void settleButtons() {
  waitButtonsUp();
  // Asking for the press count resets it, so the answers are dropped.
  for (int button = 0; button < 3; ++button) MousePressInfo(button);
}

void waitKeyOrButton() {
  for (;;) {
    if (KeyWaiting()) {
      ReadKey();
      return;
    }
    const MouseButtonInfo left = MousePressInfo(0);
    // The count catches a click that began and ended between two polls.
    if (left.buttons != 0 || left.count > 0) {
      settleButtons();
      return;
    }
    IdleWait(kPollMs);
  }
}

}  // namespace mapdeck
