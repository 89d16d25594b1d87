#pragma once
// The console of the display: where programs put their one-line messages.
#include <string_view>

namespace platform {

// Shows text at a 1-based row and column of the screen. With no display attached
// the text goes to standard error as one line, so the programs work from a Unix shell.
void messageAt(int row, int col, std::string_view text);

}  // namespace platform
