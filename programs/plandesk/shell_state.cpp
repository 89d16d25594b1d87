#include "plandesk/shell_state.h"

using screen::kScreenRows, screen::kScreenCols, screen::SaveRect, screen::RestoreRect;

namespace plandesk {

ShellState& shell() {
  static ShellState state;
  return state;
}

void saveScreen() { SaveRect(1, 1, kScreenRows, kScreenCols, shell().screenBackup.data()); }
void restoreScreen() { RestoreRect(1, 1, kScreenRows, kScreenCols, shell().screenBackup.data()); }
void saveRows1To24() { SaveRect(1, 1, kScreenRows - 1, kScreenCols, shell().screenBackup.data()); }
void restoreRows1To24() {
  RestoreRect(1, 1, kScreenRows - 1, kScreenCols, shell().screenBackup.data());
}

}  // namespace plandesk
