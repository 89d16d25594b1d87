#pragma once
// The shell's view of the mouse driver. A terminal delivers a quick click's press and release
// together, so a press is seen from the driver's press counts as well as from the button bits.

namespace plandesk {

// Whether a button was pressed since the last poll or is down now.
bool mouseButtonPressed();
// Whether the left button alone was pressed (down now, or pressed and released since the
// last poll); the other buttons' presses are taken too.
bool leftButtonClicked();
// Waits until no button is down; returns the left button's releases counted at the last
// look.
int waitMouseReleased();
// The pointer's cell: row = y / 8 + 1, column = x / 8 + 1.
void pointerCell(int& row, int& col);

}  // namespace plandesk
