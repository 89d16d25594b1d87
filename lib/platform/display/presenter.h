#pragma once
// Brings a terminal from what it shows (the shadow in the display memory) to what the
// display memory holds, writing only the cells that differ.
#include <cstdint>
#include <string>

#include "platform/display/display_memory.h"
#include "platform/display/term_caps.h"

namespace platform {

class Presenter {
 public:
  Presenter(const TermCaps& caps, bool utf8);

  // Appends to out the bytes for a terminal of rows x cols and records in m what the
  // terminal shows afterwards. A terminal smaller than the display gets a notice instead;
  // when it has grown again everything is repainted.
  void update(DisplayMemory& m, int rows, int cols, std::string& out) const;

  // The bytes that leave the terminal in its ordinary state: attributes reset, cursor
  // visible, keypad and mouse reporting off.
  std::string restoreSequence() const;
  // The bytes that set the terminal up for the display (keypad and mouse reporting on).
  std::string setupSequence() const;

  // The notice shown on a terminal smaller than the display (two lines).
  static std::string tooSmallNotice(int rows, int cols);

 private:
  // How a PC attribute is shown on this terminal.
  struct Look {
    int fg = -1, bg = -1;  // ANSI colour numbers, -1 none or unknown
    bool bold = false, blink = false, reverse = false;
  };
  Look lookOf(uint8_t attr) const;
  void setAttr(DisplayMemory& m, uint8_t attr, std::string& out) const;
  void putGlyph(uint8_t ch, std::string& out) const;
  void moveTo(DisplayMemory& m, int row, int col, std::string& out) const;
  // The steps of update. fitTerminal is false while the terminal is too small: its notice
  // is shown instead.
  bool fitTerminal(DisplayMemory& m, int rows, int cols, std::string& out) const;
  void writeRow(DisplayMemory& m, int row, bool full, std::string& out) const;
  void writeCells(DisplayMemory& m, int row, int from, int to, std::string& out) const;
  void placeCursor(DisplayMemory& m, std::string& out) const;

  const TermCaps& caps_;
  bool utf8_;
};

}  // namespace platform
