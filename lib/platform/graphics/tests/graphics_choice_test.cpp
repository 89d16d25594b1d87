// What the `graphics` setting names, and what auto says when nothing fits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display/display.h"
#include "platform/graphics/auto_target.h"
#include "platform/graphics/graphics_setting.h"
#include "platform/graphics/target.h"
#include "platform/graphics/terminal/terminal_target.h"

namespace {

using platform::graphics::GraphicsSetting;
using platform::graphics::parseGraphicsSetting;

// Blanks around a name are ignored, an empty setting means auto, and an extra word or a longer
// name is invalid.
TEST(GraphicsChoice, TerminalAndAutoAreTargetsAndAutoIsTheDefault) {
  const struct {
    const char* value;
    GraphicsSetting::Kind kind;
  } cases[] = {
      {"terminal", GraphicsSetting::Terminal},  {"  terminal ", GraphicsSetting::Terminal},
      {"auto", GraphicsSetting::Auto},          {"", GraphicsSetting::Auto},
      {"terminal 2", GraphicsSetting::Invalid}, {"auto x", GraphicsSetting::Invalid},
      {"terminals", GraphicsSetting::Invalid},
  };
  // Each value is parsed with and without a display, because the display must not change the kind:
  // auto stays Auto and is resolved later.
  for (const auto& c : cases)
    for (bool display : {false, true})
      EXPECT_EQ(parseGraphicsSetting(c.value, display).kind, c.kind) << '"' << c.value << '"';
  EXPECT_NE(parseGraphicsSetting("sixel", false).error.find("\"terminal\""), std::string::npos);
}

TEST(GraphicsChoice, AutoWithNeitherWindowNorTerminalSaysHowToChoose) {
  platform::displayReset();  // this process takes no terminal
  // With both variables gone the session offers no display, whatever machine runs the test.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Auto needs a registered terminal target to try; the target's open() then fails with the "no
  // terminal to draw in" text looked for below.
  platform::graphics::registerTarget(platform::graphics::LinkedTarget::Terminal,
                                     platform::graphics::makeTerminalTarget);
  std::string error;
  // makeAutoTarget itself gives a target even here; the failure and its message come from open().
  EXPECT_FALSE(platform::graphics::makeAutoTarget()->open(error));
  for (const char* part :
       {"DISPLAY", "no terminal to draw in", "\"graphics = window\"", "\"graphics = terminal\"",
        "\"graphics = headless DIR\"", "platform.cfg"})
    EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
}

}  // namespace
