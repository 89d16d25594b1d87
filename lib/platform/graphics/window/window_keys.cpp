/*
 * Translates an SDL key press into a PC keyboard word by trying the keypad positions first, then
 * the named keys, then the printable characters. The order matters, since the first group that
 * knows the key decides how Shift and the locks count. Ctrl, Alt and Shift are handed on as
 * modifier bits, while Num Lock and Caps Lock only change which word or character is chosen.
 */
#include "platform/graphics/window/window_keys.h"

#include <cstring>

#include "platform/base/pc_keys.h"

namespace platform::graphics {

namespace {

// The plain word of a cursor, editing or function key off the keypad; 0 for other keys.
uint16_t plainWord(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_UP:
      return key::kUp;
    case SDLK_DOWN:
      return key::kDown;
    case SDLK_LEFT:
      return key::kLeft;
    case SDLK_RIGHT:
      return key::kRight;
    case SDLK_HOME:
      return key::kHome;
    case SDLK_END:
      return key::kEnd;
    case SDLK_PAGEUP:
      return key::kPgUp;
    case SDLK_PAGEDOWN:
      return key::kPgDn;
    case SDLK_INSERT:
      return key::kIns;
    case SDLK_DELETE:
      return key::kDel;
    case SDLK_F11:
      return key::kF11;
    case SDLK_F12:
      return key::kF12;
    default:
      break;
  }
  // SDL numbers F1 to F10 consecutively, so F3 gives key::f(3); F11 and F12 have words of their
  // own above.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return key::f(int(sym - SDLK_F1) + 1);
  return 0;
}

struct KeypadKey {
  SDL_Scancode code;
  uint16_t word;  // without Shift and Num Lock
};

constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_7, key::kHome},     {SDL_SCANCODE_KP_8, key::kUp},
    {SDL_SCANCODE_KP_9, key::kPgUp},     {SDL_SCANCODE_KP_4, key::kLeft},
    {SDL_SCANCODE_KP_5, key::kCentre},   {SDL_SCANCODE_KP_6, key::kRight},
    {SDL_SCANCODE_KP_1, key::kEnd},      {SDL_SCANCODE_KP_2, key::kDown},
    {SDL_SCANCODE_KP_3, key::kPgDn},     {SDL_SCANCODE_KP_0, key::kIns},
    {SDL_SCANCODE_KP_PERIOD, key::kDel},
};

// Each KMOD mask covers the left and the right key, so either one sets the bit.
unsigned modsOf(uint16_t mod) {
  unsigned mods = 0;
  if (mod & KMOD_SHIFT) mods |= key::kShiftMod;
  if (mod & KMOD_CTRL) mods |= key::kCtrlMod;
  if (mod & KMOD_ALT) mods |= key::kAltMod;
  return mods;
}

// The character a key of the US keyboard types, with Shift and Caps Lock applied.
char typed(char plain, uint16_t mod) {
  // Shift and Caps Lock cancel each other for letters; Caps Lock leaves digits and punctuation
  // alone.
  bool shift = mod & KMOD_SHIFT;
  if (plain >= 'a' && plain <= 'z')
    return shift != bool(mod & KMOD_CAPS) ? char(plain - 'a' + 'A') : plain;
  if (!shift) return plain;
  static constexpr char kPlain[] = "`1234567890-=[]\\;',./";
  static constexpr char kShifted[] = "~!@#$%^&*()_+{}|:\"<>?";
  // The two strings run in parallel and must stay so: '2' is at index 2 in the first, and '@' is
  // at 2 in the second. A character not found, such as the space, stays itself.
  const char* at = std::strchr(kPlain, plain);
  return at ? kShifted[at - kPlain] : plain;
}

}  // namespace

uint16_t pcWordOfKey(const SDL_Keysym& k) {
  const unsigned mods = modsOf(k.mod);
  for (const KeypadKey& pad : kKeypad) {
    if (k.scancode != pad.code) continue;
    // Ctrl or Alt wins over Num Lock, so this test must come before the digit case. Num Lock alone
    // then passes the Shift bit although Shift is not down, and Shift together with Num Lock still
    // gives the digit.
    if (mods & (key::kCtrlMod | key::kAltMod)) return key::withMods(pad.word, mods);
    // The shifted form of a keypad key is its digit (or '.') with the key's scan code.
    if (k.mod & (KMOD_SHIFT | KMOD_NUM)) return key::withMods(pad.word, key::kShiftMod);
    return pad.word;
  }
  switch (k.scancode) {
    case SDL_SCANCODE_KP_ENTER:
      return key::charWithMods('\r', mods);
    case SDL_SCANCODE_KP_PLUS:
      return key::charWithMods('+', mods);
    case SDL_SCANCODE_KP_MINUS:
      return key::charWithMods('-', mods);
    case SDL_SCANCODE_KP_MULTIPLY:
      return key::charWithMods('*', mods);
    case SDL_SCANCODE_KP_DIVIDE:
      return key::charWithMods('/', mods);
    default:
      break;
  }
  // A 0 means the key is none of these and the search goes on.
  if (uint16_t plain = plainWord(k.sym)) return key::withMods(plain, mods);
  switch (k.sym) {
    case SDLK_RETURN:
      return key::charWithMods('\r', mods);
    case SDLK_ESCAPE:
      return key::charWithMods(27, mods);
    case SDLK_BACKSPACE:
      return key::charWithMods(8, mods);
    case SDLK_TAB:
      return key::charWithMods('\t', mods);
    default:
      break;
  }
  // The range makes the narrowing to char lossless, as SDL's codes for keys without a character
  // lie far above it. Shift with '2' passes '@' and the Shift bit as well.
  if (k.sym >= ' ' && k.sym < 0x7f)
    return key::charWithMods(uint8_t(typed(char(k.sym), k.mod)), mods);
  return 0;
}

}  // namespace platform::graphics
