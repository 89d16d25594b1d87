#pragma once
// What the shell keeps for its whole run besides the screen: the current field, the two
// change flags, the lit menu button and the one screen backup the commands share.
#include <array>
#include <cstdint>

#include "screen/cells.h"

namespace plandesk {

struct LitButton {
  bool lit = false;
  int row = 0, firstCol = 0, lastCol = 0;
  std::array<uint8_t, screen::kScreenCols * 2> cells{};  // the button's cells as they were
};

struct ShellState {
  int currentField = 0;
  bool routeChanged = false;     // F4/F5 refuse until a verification succeeds
  bool defaultsChanged = false;  // the exit offers to save the defaults
  LitButton button;
  std::array<uint8_t, screen::kScreenRows * screen::kScreenCols * 2> screenBackup{};
};

// The one instance of the program.
ShellState& shell();

// The screen backup: the whole screen (notice and confirmation boxes, most commands) or
// rows 1-24 (commands that run a full-screen child).
void saveScreen();
void restoreScreen();
void saveRows1To24();
void restoreRows1To24();

}  // namespace plandesk
