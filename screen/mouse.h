#pragma once
// Thin wrappers over the mouse driver, one driver function each. Coordinates are the
// driver's: 8 units a character cell (column = x / 8, row = y / 8, both 0-based).
#include <cstdint>

constexpr int kMouseButtons = 8;

// What the wrappers last read from the driver.
struct MouseButtonState {
  struct Button {
    int presses = 0, pressX = 0, pressY = 0;
    int releases = 0, releaseX = 0, releaseY = 0;
  };
  Button button[kMouseButtons];  // 0 left, 1 right, 2 middle
  int x = 0, y = 0;              // the last position read by MouseStatus
};
extern MouseButtonState gMouseButtons;

int MouseReset();    // number of buttons; pointer hidden, at the centre of its range
int MouseShow();
int MouseHide();
int MouseStatus();   // button bits (1 left, 2 right, 4 middle); stores x, y
int MouseMoveTo(int x, int y);
// Current button bits; stores the press (release) count since the last call for the
// button, and the position of its last press (release). A button the mouse does not have
// stores zeros.
int MousePressInfo(int button);
int MouseReleaseInfo(int button);
int MouseRangeX(int min, int max);
int MouseRangeY(int min, int max);
