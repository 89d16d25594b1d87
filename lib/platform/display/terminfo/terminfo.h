#pragma once
// The terminal's capabilities from terminfo (ncurses' libtinfo). A program that may take a
// terminal itself, being started from a Unix shell, calls useTerminfo first thing; one that
// does not links no terminfo and shows only on a display it inherited (else plain text).
#include "platform/display/term_caps.h"
#include "platform/display/terminal_host.h"

namespace platform {

// Loads the entry of term (nullptr: $TERM). An unknown entry gives a TermCaps with known
// false and canPosition false: such a terminal is not driven.
TermCaps loadTermCaps(const char* term);

// Lets this program be the host of a display on its own terminal; a full-screen program
// asks for the alternate screen so that the shell's screen comes back at its end.
void useTerminfo(ScreenMode mode = ScreenMode::current);

}  // namespace platform
