#pragma once
// What a terminal can do and which byte strings its keys send. The host program reads them
// from terminfo (platform/display/terminfo) and keeps them in the display memory, from which the
// programs it starts take them: only the host links the terminfo library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct TermCaps {
  std::string term;    // the TERM the entry was loaded for
  bool known = false;  // the terminfo entry exists
  bool canPosition = false;
  int colors = 0;
  bool autoMargins = false, eatNewlineGlitch = false;
  bool mouse = false;  // the terminal reports the mouse in the xterm way
  std::string sgr0, bold, blink, reverse, civis, cnorm, clear, bel, smkx, rmkx, smam, rmam;
  // The alternate screen, entered and left by the host only: not stored for the programs it
  // starts, which share the screen it entered.
  std::string smcup, rmcup;
  std::vector<std::string> cupTable;  // cup for every cell, row-major (kRows x kCols)
  std::string setaf[16], setab[8];    // indexed by ANSI colour number
  // Key strings of the entry with the PC keyboard word each stands for.
  std::vector<std::pair<std::string, uint16_t>> keys;

  const std::string& cup(int row, int col) const;
};

// The capabilities as bytes of at most capacity, for the display memory; false when they
// do not fit.
bool storeTermCaps(const TermCaps& caps, uint8_t* out, size_t capacity, uint32_t& size);
// Reads what storeTermCaps wrote; false (caps unusable) when the bytes are not whole.
bool restoreTermCaps(const uint8_t* bytes, size_t size, TermCaps& caps);

}  // namespace platform
