#pragma once
// `graphics = window`: the frame in an SDL2 window on the desktop, scaled by a whole factor,
// with the window's keys as PC keyboard words and its mouse in frame-buffer pixels. Out of
// graphics the same window is the monitor in text mode: it shows the display's text screen
// and its keys go to the text dialogs. Only the programs that link this library load SDL.
#include <memory>

#include "platform/graphics/target.h"

namespace platform::graphics {

// The window target, for a program to register as LinkedTarget::Window.
std::unique_ptr<Target> makeWindowTarget();

// The largest whole factor by which the 640 x 480 frame fits a desktop of this size; at
// least 1.
int windowScale(int desktopWidth, int desktopHeight);

}  // namespace platform::graphics
