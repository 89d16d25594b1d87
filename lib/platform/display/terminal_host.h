#pragma once
// Whether this program can take a terminal itself: only when a capabilities loader was
// given (useTerminfo, platform/display/terminfo). Without one it is a guest on an inherited
// display.
#include "platform/display/term_caps.h"

namespace platform {

using TermCapsLoader = TermCaps (*)(const char* term);
void setTermCapsLoader(TermCapsLoader loader);
TermCapsLoader termCapsLoader();  // null: no terminal of its own

// The screen a host draws on: the terminal's current one, or its alternate screen (where
// terminfo has one) so that what the terminal showed before comes back at the end.
enum class ScreenMode { current, alternate };
void setScreenMode(ScreenMode mode);

}  // namespace platform
