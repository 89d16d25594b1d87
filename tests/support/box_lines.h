#pragma once
// The box-drawing bytes of code page 437 in a printed or shown line, made readable: the
// double bars of the suite's tables as '|' and '=', every joint or corner as '+'.
#include <string>

inline std::string plain(std::string line) {
  for (char& c : line) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b == 186)
      c = '|';
    else if (b == 205)
      c = '=';
    else if (b >= 185 && b <= 206)
      c = '+';
  }
  return line;
}
