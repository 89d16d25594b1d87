// The PC words of the window's keys.
#include "platform/graphics/window/window_keys.h"

#include <gtest/gtest.h>

#include "platform/base/pc_keys.h"

namespace {

namespace key = platform::key;
using platform::graphics::pcWordOfKey;

// One key press as SDL reports it and the word expected for it: scan code in the high byte,
// character in the low byte, so 'a' (0x61) is 0x1E61. A key with no word gives 0.
struct Case {
  const char* what;
  SDL_Scancode code;
  SDL_Keycode sym;
  // SDL's modifier bits: the locks (KMOD_NUM, KMOD_CAPS) come in the same mask as the held Shift,
  // Ctrl and Alt keys.
  uint16_t mod;
  uint16_t word;
};

// The value-initialised keysym leaves no field undefined, including the one a Case does not set.
SDL_Keysym keysym(const Case& c) {
  SDL_Keysym k{};
  k.scancode = c.code;
  k.sym = c.sym;
  k.mod = c.mod;
  return k;
}

TEST(WindowKeys, KeysGiveTheirPcWords) {
  // The function keys' scan codes run on: F1 is 0x3B, F10 is 0x3B + 9 = 0x44. Alt leaves the low
  // byte 0, with Shift or without; Ctrl-C gives 3. Shift and Caps Lock cancel out on a letter.
  // With Shift the sym stays SDLK_7, so the '&' (0x26) must come from the modifier. Num Lock does
  // not change the separate Up key, unlike the keypad's.
  const Case cases[] = {
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, key::kEsc},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, key::kEnter},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, key::kEnter},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, key::kBackspace},
      {"Shift-Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, key::kShiftTab},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, 0x3B00},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, 0x4400},
      {"Shift-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, key::shiftF(1)},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, key::kUp},
      {"Up with Num Lock", SDL_SCANCODE_UP, SDLK_UP, KMOD_NUM, key::kUp},
      {"Shift-Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, key::kShiftUp},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, key::kPgDn},
      {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, key::kDel},
      {"Alt-V", SDL_SCANCODE_V, SDLK_v, KMOD_LALT, 0x2F00},
      {"Alt-X", SDL_SCANCODE_X, SDLK_x, KMOD_RALT, 0x2D00},
      {"Shift-Alt-J", SDL_SCANCODE_J, SDLK_j, KMOD_LALT | KMOD_LSHIFT, 0x2400},
      {"Ctrl-C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, 0x2E03},
      {"a", SDL_SCANCODE_A, SDLK_a, 0, 0x1E61},
      {"Shift-a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 0x1E41},
      {"a with Caps Lock", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, 0x1E41},
      {"Shift-a with Caps Lock", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS | KMOD_LSHIFT, 0x1E61},
      {"7", SDL_SCANCODE_7, SDLK_7, 0, 0x0837},
      {"Shift-7", SDL_SCANCODE_7, SDLK_7, KMOD_LSHIFT, 0x0826},
      {"Shift-slash", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_LSHIFT, 0x353F},
      {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, key::kSpace},
      {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 0},
      {"a media key", SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, 0, 0},
  };
  // EXPECT lets the loop go on after a mismatch, so one run names each row that differs.
  for (const Case& c : cases) EXPECT_EQ(pcWordOfKey(keysym(c)), c.word) << c.what;
}

// Keypad keys are told by position, whatever keysym Num Lock gives them; with Shift or Num
// Lock they are the "shifted" keys: their digit with their own scan code.
TEST(WindowKeys, KeypadKeysAreShiftedWithShiftOrNumLock) {
  // The first two rows share a scancode but not a sym: SDLK_UP without Num Lock, SDLK_KP_8 with
  // it. Keypad 5 has the same sym both ways, so there only the modifier tells kCentre from 0x4C35,
  // scan code 0x4C with '5' (0x35). In the last row Alt wins over Num Lock: the word is 0x9800,
  // with no digit in the low byte.
  const Case cases[] = {
      {"keypad 8", SDL_SCANCODE_KP_8, SDLK_UP, 0, key::kUp},
      {"keypad 8, Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, key::kShiftUp},
      {"keypad 8, Shift", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_LSHIFT, key::kShiftUp},
      {"keypad 7, Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, key::kShiftHome},
      {"keypad 9, Num Lock", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, key::kShiftPgUp},
      {"keypad 4, Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM, key::kShiftLeft},
      {"keypad 6, Num Lock", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM, key::kShiftRight},
      {"keypad 1, Num Lock", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, key::kShiftEnd},
      {"keypad 2, Num Lock", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM, key::kShiftDown},
      {"keypad 3, Num Lock", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NUM, key::kShiftPgDn},
      {"keypad 0", SDL_SCANCODE_KP_0, SDLK_INSERT, 0, key::kIns},
      {"keypad 0, Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, 0x5230},
      {"keypad 5", SDL_SCANCODE_KP_5, SDLK_KP_5, 0, key::kCentre},
      {"keypad 5, Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, 0x4C35},
      {"keypad point, Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, 0x532E},
      {"Alt-keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_LALT | KMOD_NUM, 0x9800},
  };
  for (const Case& c : cases) EXPECT_EQ(pcWordOfKey(keysym(c)), c.word) << c.what;
}

}  // namespace
