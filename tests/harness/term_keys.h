#pragma once
// What a terminal of a given TERM sends for the keys the suite reads (from its terminfo
// entry, in keypad-transmit mode as the programs set it; xterm forms where terminfo has none).
#include <cstdint>
#include <string>

namespace harness {

enum class Key {
  Enter,
  Tab,
  ShiftTab,
  Backspace,
  Esc,
  Space,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  ShiftUp,
  ShiftDown,
  ShiftLeft,
  ShiftRight,
};

// The PC keyboard word the programs receive for the key.
uint16_t keyWord(Key key);

class TermKeys {
 public:
  explicit TermKeys(const std::string& term);
  std::string bytes(Key key) const;
  // Alt with a character: ESC prefix, as xterm (metaSendsEscape), tmux and the Linux console send
  // it.
  static std::string alt(char ch) { return std::string("\x1b") + ch; }
  static std::string ctrl(char letter) { return std::string(1, char(letter & 0x1f)); }
  // A click (press and release) of button 0 left, 1 right, 2 middle at a 1-based cell, SGR form.
  static std::string click(int row, int col, int button = 0);
  static std::string mousePress(int row, int col, int button = 0);
  static std::string mouseRelease(int row, int col, int button = 0);

 private:
  std::string term_;
  std::string table_[int(Key::ShiftRight) + 1];
};

}  // namespace harness
