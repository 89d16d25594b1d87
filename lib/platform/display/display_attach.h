#pragma once
// For the files of the display library: the attach on first use.

namespace platform {

// Attaches the display unless an attach was already tried, as the PC's display was simply
// there when a program first touched it.
void ensureDisplay();

}  // namespace platform
