#pragma once
// `graphics = terminal`: the frame buffer as a sixel picture at the top left of the terminal
// that presents the display, over its text screen. Keys come through the terminal's key
// decoder as in text mode; the mouse through xterm's SGR pixel reports (mode 1016), scaled
// to frame-buffer pixels.
#include <memory>

#include "platform/graphics/target.h"

namespace platform::graphics {

// The terminal target, for a program to register as LinkedTarget::Terminal.
std::unique_ptr<Target> makeTerminalTarget();

}  // namespace platform::graphics
