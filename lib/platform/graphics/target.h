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

// A target's window was closed: the program's close handler runs, or Escape is typed.
void windowClosed();

// A target that can no longer show the picture (a frame that cannot be written) ends the
// program with the message, through the program's handler (setFailureHandler).
[[noreturn]] void targetFailed(const std::string& message);

// The target that the `graphics` setting names: "window", "headless DIR", or none given
// (a window when DISPLAY or WAYLAND_DISPLAY is set). Null with error set when the setting is
// bad or nothing fits.
std::unique_ptr<Target> targetFromSettings(std::string& error);

// The targets that live in libraries of their own (the SDL window, the terminal's sixel
// pictures), so that only the program that links one loads its device library. That program
// registers each such target it links before it starts graphics; a setting that names a
// target not registered is refused.
enum class LinkedTarget { Window, Terminal };
using TargetMaker = std::unique_ptr<Target> (*)();
void registerTarget(LinkedTarget which, TargetMaker make);
// A new target of the registered maker, or null when none is registered.
std::unique_ptr<Target> makeRegisteredTarget(LinkedTarget which);

}  // namespace platform::graphics
