#pragma once
// The mouse driver's bookkeeping: terminal mouse reports into the driver's state.
#include "platform/display/display.h"
#include "platform/display/key_decoder.h"

namespace platform {

// How a report's position becomes driver units: x = col * mulX / divX, y = row * mulY / divY.
// Cell reports give 8 units a cell; while a picture covers the terminal, the reports are in
// the terminal's pixels and the scale makes them pixels of the picture.
struct MouseScale {
  int mulX = 8, divX = 1, mulY = 8, divY = 1;
};

// Moves the position (scaled, kept within the limits), sets the button bits and counts
// presses and releases with their positions.
void applyMouseReport(MouseState& state, const MouseReport& report, const MouseScale& scale = {});

}  // namespace platform
