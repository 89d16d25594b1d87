#include "plandesk/mouse_poll.h"

#include "plandesk/shell_output.h"
#include "screen/mouse.h"

using screen::MousePointer, screen::MouseButtonInfo, screen::MouseStatus, screen::MouseReleaseInfo,
    screen::PollMouseButtons;

namespace plandesk {

namespace {
constexpr int kLeftButton = 1;
}  // namespace

bool mouseButtonPressed() { return PollMouseButtons().heldElsePressed() != 0; }

bool leftButtonClicked() { return PollMouseButtons().heldElsePressed() == kLeftButton; }

int waitMouseReleased() {
  for (;;) {
    const MouseButtonInfo left = MouseReleaseInfo(0);
    if (left.buttons == 0) return left.count;
    idleWait();
  }
}

void pointerCell(int& row, int& col) {
  const MousePointer pointer = MouseStatus();
  row = pointer.y / 8 + 1;
  col = pointer.x / 8 + 1;
}

}  // namespace plandesk
