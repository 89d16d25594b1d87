#pragma once
// Key reading: the PC keyboard word (scan code * 256 + character) and the library's key code.
#include <cstdint>

// GetKey codes the library itself tests: the character, or 256 + scan code when it is 0.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyF1 = 256 + 59;
constexpr int kKeyUp = 256 + 72;
constexpr int kKeyDown = 256 + 80;

// Waits for a key and returns its keyboard word.
uint16_t ReadKey();
// Waits for a key and returns its character (1-255), or 256 + scan code for a special key.
int GetKey();
