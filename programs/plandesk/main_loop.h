#pragma once
// The shell's one main loop: keys, clicks and the command of each function or Alt key.
#include <cstdint>

namespace plandesk {

// Runs the command of a special key (character 0), or beeps for a key without one.
void runCommand(uint8_t scanCode);

// Handles one keyboard word as the loop does.
void dispatchKey(uint16_t word);

// One pass: mouse, key, dispatch, the lit button put back. True when there was input.
bool mainLoopPass();

[[noreturn]] void mainLoop();

}  // namespace plandesk
