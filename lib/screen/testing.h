#pragma once
// For unit tests of the screen library and of the programs that use it.

namespace screen {

// Back to the state of a program that has just started: no cursor shape remembered, the
// default menu colours, no screen start-up. Does not touch the display (see
// platform::displayReset).
void ScreenLibraryReset();

// While on, every allocation of a window, its cells or a scroll buffer fails, so the
// out-of-memory exits can be tested.
void ScreenFailAllocations(bool fail);

}  // namespace screen
