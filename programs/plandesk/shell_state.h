#pragma once
// What the shell keeps for its whole run besides the screen: the current field, the two
// change flags, the lit menu button and the row-25 message left up. A command that draws over the
// form keeps the screen in a screen::ScreenBackup of its own.
#include <array>
#include <cstdint>

#include "screen/cells.h"

namespace plandesk {

struct LitButton {
  bool lit = false;
  int row = 0, firstCol = 0, lastCol = 0;
  std::array<uint8_t, screen::kScreenCols * 2> cells{};  // the button's cells as they were
};

// A message on row 25 (and the rows above it that a long one takes) left up until the next
// key or click, with the cells it covers as they were.
struct Row25Message {
  int firstRow = 0;  // 0: none is up
  std::array<uint8_t, screen::kScreenRows * screen::kScreenCols * 2> cells{};
};

struct ShellState {
  int currentField = 0;
  // The cursor has come into currentField and nothing was typed or moved there since: a
  // digit typed now replaces a number field's whole value.
  bool freshField = true;
  bool routeChanged = false;     // F4/F5 refuse until a verification succeeds
  bool defaultsChanged = false;  // the exit offers to save the defaults
  LitButton button;
  Row25Message message;
};

// The one instance of the program.
ShellState& shell();

}  // namespace plandesk
