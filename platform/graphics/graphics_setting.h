#pragma once
// The `graphics` setting of platform.cfg: "window", "headless DIR", or nothing (a window when
// the session has a display). "terminal" and "auto" are not built yet and are refused.
#include <string>
#include <string_view>

namespace platform::graphics {

struct GraphicsSetting {
  enum Kind { Window, Headless, Invalid };
  Kind kind = Invalid;
  std::string dir;    // Headless: the directory, blanks and all
  std::string error;  // Invalid: the line to show
};

GraphicsSetting parseGraphicsSetting(std::string_view value, bool displayPresent);

// DISPLAY or WAYLAND_DISPLAY is set and not empty.
bool sessionHasDisplay();

}  // namespace platform::graphics
