#pragma once
// The library's view of the platform console: row-first positions, and the printer stream.
#include <cstdio>
#include <string_view>

namespace screen {

// Moves the console cursor (the console itself takes the column first).
void GotoRowCol(int row, int col);
// Clears the console's current text window, and the rest of the current line.
void ClearScreen();
void ClearToEol();

// Writes width / 2 - length / 2 blanks (none when the text is the wider) and the text to
// the printer stream, without a line end.
void PrintCentred(std::FILE* printer, std::string_view text, int width);

}  // namespace screen
