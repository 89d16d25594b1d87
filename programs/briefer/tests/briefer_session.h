#pragma once
// briefer on a pseudo-terminal for the end-to-end tests: its screen image beside it, the
// menu's cells, and logs of numbered lines.
#include <string>

#include "tests/harness/program_session.h"

namespace briefer_e2e {

// The menu: items from row 12, column 31, in the box of columns 29-51, rows 11-16.
constexpr int kMenuTop = 11, kMenuTextCol = 31;

harness::SessionOptions brieferOptions(bool withImage = true);
// True once the menu is shown with its first item selected.
bool menuShown(harness::Session& s);
// "LINE 1\r\n" to "LINE count\r\n".
std::string numberedLog(int count);
// Characters of a row from a column, blanks at the end dropped.
std::string trimmedAt(const harness::Session& s, int row, int col = 1, int count = 80);

}  // namespace briefer_e2e
