#pragma once
// Where the graphics picture goes: one target per value of the `graphics` setting. A
// target shows the frame buffer when the program is about to wait (and only if it changed),
// and delivers its input as PC keyboard words into the display's keyboard buffer
// (platform::pushKeyWord) and as pixel positions and buttons into the display's mouse state
// (platform::mouse()), through an event source of the one event wait.
#include <memory>
#include <span>
#include <string>

namespace platform::graphics {

class Target {
 public:
  virtual ~Target() = default;
  // Takes the device (opens the window, reads the events file); false with error set when
  // it cannot.
  virtual bool open(std::string& error) = 0;
  // The picture changed (or the program is about to wait the first time): show it.
  // `frame` is kWidth x kHeight colour indexes, row after row.
  virtual void show(std::span<const uint8_t> frame) = 0;
  // The program is about to block for input (after show, when the picture changed).
  virtual void waiting() {}
  // Leaving graphics for the text screen, and coming back.
  virtual void hide() = 0;
  virtual void unhide() = 0;
  // The program moved the pointer (MouseMoveTo) or showed/hid it.
  virtual void pointerChanged() {}
  // Gives the device back.
  virtual void close() = 0;
};

// The target that the `graphics` setting names: "window", "headless DIR", or none given
// (a window when DISPLAY or WAYLAND_DISPLAY is set). Null with error set when the setting is
// bad or nothing fits.
std::unique_ptr<Target> targetFromSettings(std::string& error);

// The SDL window (window_target.cpp, in platform_graphics_window). Programs linked without
// it get the library's stand-in, which returns null.
std::unique_ptr<Target> makeWindowTarget();

}  // namespace platform::graphics
