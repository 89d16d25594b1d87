#pragma once
// Asks the display's terminal what the terminal target needs to know: whether it shows
// sixel pictures, its cell size, its text area in pixels.
#include "platform/graphics/terminal/terminal_replies.h"

namespace platform::graphics {

// How long a terminal may take to answer; one that says nothing by then has no sixel.
inline constexpr int kAnswerTimeoutMs = 200;

// Sends the questions and waits for the device-attributes answer at most timeoutMs. Keys
// typed meanwhile go to the display's input as usual. Nothing when no terminal is attached.
// A cell size the terminal does not answer comes from the tty's window size when the
// terminal fills in its pixels there.
TerminalReplies askTerminal(int timeoutMs = kAnswerTimeoutMs);

// The terminal's size in cells (the display's minimum when unknown).
void terminalCells(int& rows, int& cols);

}  // namespace platform::graphics
