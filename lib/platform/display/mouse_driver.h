#pragma once
// The mouse driver's bookkeeping: terminal mouse reports into the driver's state.
#include "platform/display/display.h"
#include "platform/display/key_decoder.h"

namespace platform {

// Moves the position (8 driver units a cell, kept within the limits), sets the button bits
// and counts presses and releases with their positions.
void applyMouseReport(MouseState& state, const MouseReport& report);
// The same for a pointer that reports driver units itself (pixels in graphics mode); the
// report's row and column are not used.
void applyMouseUnits(MouseState& state, const MouseReport& report, int x, int y);

}  // namespace platform
