#pragma once
// The `graphics` setting of platform.cfg: "window", "terminal", "headless DIR", "auto", or
// nothing (auto).
#include <string>
#include <string_view>

namespace platform::graphics {

struct GraphicsSetting {
  enum Kind { Window, Headless, Terminal, Auto, Invalid };
  Kind kind = Invalid;
  std::string dir;    // Headless: the directory, blanks and all
  std::string error;  // Invalid: the line to show
};

GraphicsSetting parseGraphicsSetting(std::string_view value, bool displayPresent);

// DISPLAY or WAYLAND_DISPLAY is set and not empty.
bool sessionHasDisplay();

}  // namespace platform::graphics
