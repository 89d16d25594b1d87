/*
 * Turns the `graphics` setting, parsed together with whether the session has a display, into a new
 * target that is not yet opened. A null result comes with error set, either here or from the
 * parser's own message.
 */
#include "platform/base/settings.h"
#include "platform/graphics/auto_target.h"
#include "platform/graphics/graphics_setting.h"
#include "platform/graphics/headless/headless_target.h"
#include "platform/graphics/target.h"

namespace platform::graphics {

std::unique_ptr<Target> targetFromSettings(std::string& error) {
  GraphicsSetting s = parseGraphicsSetting(setting("graphics"), sessionHasDisplay());
  switch (s.kind) {
    case GraphicsSetting::Headless:
      return std::make_unique<HeadlessTarget>(s.dir);
    case GraphicsSetting::Window:
      // The maker is null until the program registers one, so a valid setting can still end in the
      // error below.
      if (auto window = makeRegisteredTarget(LinkedTarget::Window)) return window;
      error =
          "This program was built without the graphics window: set \"graphics = headless DIR\" in "
          "platform.cfg";
      return nullptr;
    case GraphicsSetting::Terminal:
      if (auto terminal = makeRegisteredTarget(LinkedTarget::Terminal)) return terminal;
      error =
          "This program was built without the terminal target: set \"graphics = window\" in "
          "platform.cfg";
      return nullptr;
    // No error is set here: the auto target reports through its open() when nothing fits.
    case GraphicsSetting::Auto:
      return makeAutoTarget();
    case GraphicsSetting::Invalid:
      break;
  }
  error = s.error;
  return nullptr;
}

}  // namespace platform::graphics
