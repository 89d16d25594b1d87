#include "platform/base/pc_keys.h"

namespace platform::key {

namespace {

// A key with its words plain, shifted, with Ctrl and with Alt (enhanced keyboard BIOS).
struct ModForms {
  uint16_t plain, shift, ctrl, alt;
};

constexpr ModForms kModForms[] = {
    {key::kUp, key::kShiftUp, 0x8D00, 0x9800},
    {key::kDown, key::kShiftDown, 0x9100, 0xA000},
    {key::kLeft, key::kShiftLeft, key::kCtrlLeft, 0x9B00},
    {key::kRight, key::kShiftRight, key::kCtrlRight, 0x9D00},
    {key::kHome, key::kShiftHome, key::kCtrlHome, 0x9700},
    {key::kEnd, key::kShiftEnd, key::kCtrlEnd, 0x9F00},
    {key::kPgUp, key::kShiftPgUp, key::kCtrlPgUp, 0x9900},
    {key::kPgDn, key::kShiftPgDn, key::kCtrlPgDn, 0xA100},
    {key::kIns, 0x5230, 0x9200, 0xA200},
    {key::kDel, 0x532E, 0x9300, 0xA300},
    {key::kCentre, 0x4C35, 0x8F00, key::kCentre},
    {key::f(1), key::shiftF(1), key::ctrlF(1), key::altF(1)},
    {key::f(2), key::shiftF(2), key::ctrlF(2), key::altF(2)},
    {key::f(3), key::shiftF(3), key::ctrlF(3), key::altF(3)},
    {key::f(4), key::shiftF(4), key::ctrlF(4), key::altF(4)},
    {key::f(5), key::shiftF(5), key::ctrlF(5), key::altF(5)},
    {key::f(6), key::shiftF(6), key::ctrlF(6), key::altF(6)},
    {key::f(7), key::shiftF(7), key::ctrlF(7), key::altF(7)},
    {key::f(8), key::shiftF(8), key::ctrlF(8), key::altF(8)},
    {key::f(9), key::shiftF(9), key::ctrlF(9), key::altF(9)},
    {key::f(10), key::shiftF(10), key::ctrlF(10), key::altF(10)},
    {key::kF11, 0x8700, 0x8900, 0x8B00},
    {key::kF12, 0x8800, 0x8A00, 0x8C00},
};

}  // namespace

uint8_t scanOfChar(uint8_t ch) {
  static constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (ch >= 'a' && ch <= 'z') return kLetters[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') return kLetters[ch - 'A'];
  if (ch >= '1' && ch <= '9') return uint8_t(ch - '1' + 2);
  switch (ch) {
    case '0':
    case ')':
      return 11;
    case '!':
      return 2;
    case '@':
      return 3;
    case '#':
      return 4;
    case '$':
      return 5;
    case '%':
      return 6;
    case '^':
      return 7;
    case '&':
      return 8;
    case '*':
      return 9;
    case '(':
      return 10;
    case '-':
    case '_':
      return 12;
    case '=':
    case '+':
      return 13;
    case '\b':
    case 0x7f:
      return 14;
    case '\t':
      return 15;
    case '[':
    case '{':
      return 26;
    case ']':
    case '}':
      return 27;
    case '\r':
    case '\n':
      return 28;
    case ';':
    case ':':
      return 39;
    case '\'':
    case '"':
      return 40;
    case '`':
    case '~':
      return 41;
    case '\\':
    case '|':
      return 43;
    case ',':
    case '<':
      return 51;
    case '.':
    case '>':
      return 52;
    case '/':
    case '?':
      return 53;
    case ' ':
      return 57;
    case 27:
      return 1;
    default:
      return 0;
  }
}

uint16_t ofChar(uint8_t ch) {
  switch (ch) {
    case '\r':
      return kEnter;
    case '\n':
      return kCtrlEnter;
    case '\t':
      return kTab;
    case '\b':
    case 0x7f:
      return kBackspace;
    case 27:
      return kEsc;
    case 0:
      return word(3, 0);  // Ctrl-@ (Ctrl-2)
    default:
      break;
  }
  if (ch >= 1 && ch <= 26) return word(scanOfChar(uint8_t('a' + ch - 1)), ch);  // Ctrl+letter
  if (ch == 28) return word(43, 28);
  if (ch == 29) return word(27, 29);
  if (ch == 30) return word(7, 30);
  if (ch == 31) return word(12, 31);
  return word(scanOfChar(ch), ch);  // scan 0 for characters beyond ASCII, as the PC's Alt+keypad
}

uint16_t alt(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') ch = uint8_t(ch - 'A' + 'a');
  if (ch >= 'a' && ch <= 'z') return word(scanOfChar(ch), 0);
  if (ch >= '1' && ch <= '9') return word(uint8_t(ch - '1' + 120), 0);
  if (ch == '0') return word(129, 0);
  if (ch == '-') return word(130, 0);
  if (ch == '=') return word(131, 0);
  switch (ch) {
    case '[':
    case ']':
    case ';':
    case '\'':
    case '`':
    case '\\':
    case ',':
    case '.':
    case '/':
      return word(scanOfChar(ch), 0);
    default:
      return 0;
  }
}

uint16_t withMods(uint16_t word, unsigned mods) {
  if (mods == 0) return word;
  for (const ModForms& f : kModForms) {
    if (f.plain != word) continue;
    if (mods & (kAltMod | kMetaMod)) return f.alt;
    if (mods & kCtrlMod) return f.ctrl;
    if (mods & kShiftMod) return f.shift;
  }
  return word;
}

// A character key (ASCII code) with modifiers, as the PC reports it.
uint16_t charWithMods(uint32_t code, unsigned mods) {
  if (code >= 128) return 0;
  uint8_t ch = uint8_t(code);
  if (mods & (kAltMod | kMetaMod)) {
    switch (ch) {
      case '\r':
        return 0x1C00;
      case 27:
        return 0x0100;
      case 8:
      case 127:
        return 0x0E00;
      case '\t':
        return 0xA500;
      default:
        break;
    }
    if (uint16_t w = key::alt(ch)) return w;
    return key::ofChar(ch);
  }
  if (mods & kCtrlMod) {
    if (ch >= 'a' && ch <= 'z') return key::ofChar(uint8_t(ch - 'a' + 1));
    if (ch >= 'A' && ch <= 'Z') return key::ofChar(uint8_t(ch - 'A' + 1));
    switch (ch) {
      case '\r':
        return key::kCtrlEnter;
      case 8:
      case 127:
        return key::kCtrlBackspace;
      case '\t':
        return 0x9400;
      case '2':
      case '@':
      case ' ':
        return 0x0300;
      case '6':
      case '^':
        return 0x071E;
      case '-':
      case '_':
        return 0x0C1F;
      case '[':
        return 0x1A1B;
      case '\\':
        return 0x2B1C;
      case ']':
        return 0x1B1D;
      default:
        break;
    }
    return key::ofChar(ch);
  }
  if ((mods & kShiftMod) && ch == '\t') return key::kShiftTab;
  return key::ofChar(ch);
}

}  // namespace platform::key
