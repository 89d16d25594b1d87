#include "platform/display/cp437_ascii.h"

#include "platform/base/cp437.h"

namespace platform {

namespace {
// 0x00-0x1F: the PC's pictures.
constexpr char kLow[33] = " oov***.#o#mfdd*><|!PS_|^v><L-^v";
// 0x80-0xAF: accented letters and signs; 0xB0-0xDF come from the box-drawing rule below.
constexpr char kLatin[49] = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>";
// 0xE0-0xFF: Greek letters and mathematical signs.
constexpr char kGreek[33] = "aBGpSsutF0Od8fen=+><()/~o..vn2* ";
}  // namespace

char cp437ToAscii(uint8_t ch) {
  if (ch >= 0x20 && ch < 0x7f) return char(ch);
  if (ch < 0x20) return kLow[ch];
  if (ch == 0x7f) return '^';
  if (ch < 0xB0) return kLatin[ch - 0x80];
  if (ch >= 0xE0) return kGreek[ch - 0xE0];
  switch (ch) {
    case 0xB0:
      return ':';
    case 0xB1:
    case 0xB2:
    case 0xDB:
      return '#';
    case 0xDC:
      return '_';
    case 0xDD:
    case 0xDE:
      return '|';
    case 0xDF:
      return '~';
    default:
      break;
  }
  char32_t u = cp437ToUnicode(ch);
  if (u == 0x2500) return '-';
  if (u == 0x2550) return '=';
  if (u == 0x2502 || u == 0x2551) return '|';
  return '+';  // corners, tees and crossings
}

}  // namespace platform
