#pragma once
// What the display's terminal session hands to the console: the bytes a program wrote to
// its standard output and error while attached.
#include <string_view>

namespace platform {

// Writes the bytes as consoleWrite does, without presenting.
void consoleAbsorb(std::string_view bytes);

}  // namespace platform

namespace platform {

// The whole screen as window, attribute 7, display cells only with a terminal.
void consoleResetState();

}  // namespace platform
