#include "platform/base/pc_keys.h"

namespace platform::key {

uint8_t scanOfChar(uint8_t ch) {
  static constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (ch >= 'a' && ch <= 'z') return kLetters[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') return kLetters[ch - 'A'];
  if (ch >= '1' && ch <= '9') return uint8_t(ch - '1' + 2);
  switch (ch) {
    case '0': case ')': return 11;
    case '!': return 2;
    case '@': return 3;
    case '#': return 4;
    case '$': return 5;
    case '%': return 6;
    case '^': return 7;
    case '&': return 8;
    case '*': return 9;
    case '(': return 10;
    case '-': case '_': return 12;
    case '=': case '+': return 13;
    case '\b': case 0x7f: return 14;
    case '\t': return 15;
    case '[': case '{': return 26;
    case ']': case '}': return 27;
    case '\r': case '\n': return 28;
    case ';': case ':': return 39;
    case '\'': case '"': return 40;
    case '`': case '~': return 41;
    case '\\': case '|': return 43;
    case ',': case '<': return 51;
    case '.': case '>': return 52;
    case '/': case '?': return 53;
    case ' ': return 57;
    case 27: return 1;
    default: return 0;
  }
}

uint16_t ofChar(uint8_t ch) {
  switch (ch) {
    case '\r': return kEnter;
    case '\n': return kCtrlEnter;
    case '\t': return kTab;
    case '\b': case 0x7f: return kBackspace;
    case 27: return kEsc;
    case 0: return word(3, 0);  // Ctrl-@ (Ctrl-2)
    default: break;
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
    case '[': case ']': case ';': case '\'': case '`': case '\\': case ',': case '.': case '/':
      return word(scanOfChar(ch), 0);
    default: return 0;
  }
}

}  // namespace platform::key
