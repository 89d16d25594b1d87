#pragma once
// The display mode and adapter set-up that every program runs once (through ScreenInit).

namespace screen {

// Attaches the program to the display: inherits the screen of the program that started it,
// or takes over the terminal. The PC's mode set, page select and adapter tests have no
// counterpart on a terminal: the display is always an 80 x 25 colour text screen on page 0,
// written without retrace waits.
void VideoInit();

}  // namespace screen
