#pragma once
// The PC keyboard word (scan code * 256 + character) of a key pressed in the window.
#include <SDL_keyboard.h>

#include <cstdint>

namespace platform::graphics {

// 0 for a key that has no word (a modifier alone, a media key). The keypad keys are told by
// their position: with Shift or Num Lock the digit keys give their digit with the key's scan
// code, the PC's "shifted" keys. Characters are those of a US keyboard.
uint16_t pcWordOfKey(const SDL_Keysym& key);

}  // namespace platform::graphics
