#pragma once
// Thin wrappers over the mouse driver, one driver function each, and the poll of the buttons
// that the programs' loops share. Coordinates are the driver's: 8 units a character cell
// (column = x / 8, row = y / 8, both 0-based).
#include <cstdint>

namespace screen {

// Button bits: 1 left, 2 right, 4 middle.
struct MousePointer {
  int buttons = 0;  // the buttons down
  int x = 0, y = 0;
};

// The buttons down, the count of presses (releases) of one button since the last call for
// it, and the position of its last press (release). Buttons are 0 left, 1 right, 2 middle.
struct MouseButtonInfo {
  int buttons = 0;
  int count = 0;
  int x = 0, y = 0;
};

int MouseReset();  // number of buttons; pointer hidden, at the centre of its range
int MouseShow();
int MouseHide();
MousePointer MouseStatus();
int MouseMoveTo(int x, int y);
// A button the mouse does not have reports a count and a position of zero.
MouseButtonInfo MousePressInfo(int button);
MouseButtonInfo MouseReleaseInfo(int button);
int MouseRangeX(int min, int max);
int MouseRangeY(int min, int max);

// The press information of the three buttons, one look each, taking their press counts.
// A terminal delivers a quick click's press and release together, so a click shows in the
// press counts though no button is down at any look.
struct ButtonPoll {
  int heldBits = 0;      // the buttons down at any of the looks
  int lastHeldBits = 0;  // the buttons down at the last look
  int pressedBits = 0;   // the buttons with presses since the previous poll
  int leftPresses = 0;   // how many presses of the left button

  // Held or pressed: a click shorter than the caller's pause still counts.
  int heldOrPressed() const { return heldBits | pressedBits; }
  // The buttons down at the last look or, when none is, those pressed since the last poll.
  int heldElsePressed() const { return lastHeldBits != 0 ? lastHeldBits : pressedBits; }
};
ButtonPoll PollMouseButtons();

}  // namespace screen
