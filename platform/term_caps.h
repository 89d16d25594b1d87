#pragma once
// What a terminal can do and which byte strings its keys send, read from terminfo.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct TermCaps {
  std::string term;      // the TERM the entry was loaded for
  bool known = false;    // the terminfo entry exists
  bool canPosition = false;
  int colors = 0;
  bool autoMargins = false, eatNewlineGlitch = false;
  bool mouse = false;    // the terminal reports the mouse in the xterm way
  std::string sgr0, bold, blink, reverse, civis, cnorm, clear, bel, smkx, rmkx, smam, rmam;
  std::vector<std::string> cupTable;  // cup for every cell, row-major (kRows x kCols)
  std::string setaf[16], setab[8];    // indexed by ANSI colour number
  // Key strings of the entry with the PC keyboard word each stands for.
  std::vector<std::pair<std::string, uint16_t>> keys;

  const std::string& cup(int row, int col) const;
};

// Loads the entry of term (nullptr: $TERM). An unknown entry gives a TermCaps with known
// false and canPosition false: such a terminal is not driven.
TermCaps loadTermCaps(const char* term);

}  // namespace platform
