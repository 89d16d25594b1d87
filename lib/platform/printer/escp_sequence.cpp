#include "platform/printer/escp_sequence.h"

#include <algorithm>
#include <cstdint>

#include "platform/printer/control_codes.h"

namespace platform::printer {

namespace {

std::size_t byteAt(std::string_view s, std::size_t i) { return i < s.size() ? uint8_t(s[i]) : 0; }

// How many bytes follow the code, by code; -1 where the count depends on the parameters.
int fixedParameters(uint8_t code) {
  switch (code) {
    // No parameters: reset, emphasis, double strike, italics, pitches, line spacings,
    // condensed, paper-out detection, one-line unidirectional, cancel; ESC SO and ESC SI as
    // the bytes alone.
    case '@':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case '4':
    case '5':
    case 'M':
    case 'P':
    case 'g':
    case '0':
    case '1':
    case '2':
    case '6':
    case '7':
    case '8':
    case '9':
    case '<':
    case 'O':
    case 'T':
    case kDoubleWidthOn:
    case kCondensedOn:
      return 0;
    // One parameter: master select, underline, double width, unidirectional, spacings n/216
    // and n/72, feeds, skip-over-perforation, margins, quality, typeface, proportional,
    // super/subscript, character table, international set, speed, double height,
    // justification, reverse feed, intercharacter space, paper length in lines.
    case '!':
    case '-':
    case 'W':
    case 'U':
    case '3':
    case 'A':
    case 'J':
    case 'N':
    case 'Q':
    case 'l':
    case 'x':
    case 'k':
    case 'p':
    case 'S':
    case 't':
    case 'R':
    case 's':
    case 'w':
    case 'a':
    case 'j':
    case ' ':
    case 'I':
    case 'r':
    case '+':
    case 'i':
    case 'q':
    case 'm':
    case '/':
      return 1;
    // Two parameters: absolute and relative position, tab increments.
    case '$':
    case '\\':
    case 'e':
    case 'f':
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::size_t escSequenceLength(std::string_view s) {
  const std::size_t n = s.size();
  if (n < 2) return n;
  const uint8_t code = uint8_t(s[1]);
  std::size_t length = 0;
  if (int fixed = fixedParameters(code); fixed >= 0) {
    length = 2 + std::size_t(fixed);
  } else if (code == 'C') {
    // ESC C n: page length in lines; ESC C NUL n: in inches.
    length = byteAt(s, 2) == 0 ? 4 : 3;
  } else if (code == 'K' || code == 'L' || code == 'Y' || code == 'Z') {
    // Bit image: nL nH, then that many columns of one byte.
    length = 4 + byteAt(s, 2) + 256 * byteAt(s, 3);
  } else if (code == '*') {
    // Bit image: m nL nH, then nL + 256 nH columns of 1, 3 or 6 bytes by the mode m.
    const std::size_t m = byteAt(s, 2);
    const std::size_t perColumn = m >= 64 ? 6 : m >= 32 ? 3 : 1;
    length = 5 + perColumn * (byteAt(s, 3) + 256 * byteAt(s, 4));
  } else if (code == '(') {
    // Extended command: ESC ( c nL nH, then nL + 256 nH bytes.
    length = 5 + byteAt(s, 3) + 256 * byteAt(s, 4);
  } else if (code == 'D' || code == 'B') {
    // Tab stops: up to 32 (horizontal) or 16 (vertical) bytes ended by NUL.
    const std::size_t most = code == 'D' ? 32 : 16;
    std::size_t i = 2;
    while (i < n && i < 2 + most && s[i] != 0) ++i;
    length = i + 1;
  } else {
    return 1;
  }
  return std::min(length, n);
}

}  // namespace platform::printer
