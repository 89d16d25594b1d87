#pragma once
// Key reading: the PC keyboard word (scan code * 256 + character) and the library's key code.
#include <cstdint>

#include "platform/base/pc_keys.h"

namespace screen {

// The GetKey code of a keyboard word: the character, or 256 + scan code when it is 0.
constexpr int keyCodeOf(uint16_t word) {
  return platform::key::charOf(word) != 0 ? platform::key::charOf(word)
                                          : 256 + platform::key::scanOf(word);
}

// GetKey codes the library itself tests.
constexpr int kKeyBackspace = keyCodeOf(platform::key::kBackspace);
constexpr int kKeyEnter = keyCodeOf(platform::key::kEnter);
constexpr int kKeyEscape = keyCodeOf(platform::key::kEsc);
constexpr int kKeyF1 = keyCodeOf(platform::key::f(1));
constexpr int kKeyUp = keyCodeOf(platform::key::kUp);
constexpr int kKeyDown = keyCodeOf(platform::key::kDown);

// Waits for a key and returns its keyboard word.
uint16_t ReadKey();
// Waits for a key and returns its character (1-255), or 256 + scan code for a special key.
int GetKey();

// Whether a key (or a mouse report) waits to be read; what was drawn shows first.
bool KeyWaiting();
// Waits until input arrives or ms milliseconds pass, whichever is first: the pause of a
// loop that polls the keyboard and the mouse.
void IdleWait(int ms);

}  // namespace screen
