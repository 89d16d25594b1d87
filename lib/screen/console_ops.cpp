/*
 * Passes row-first cursor moves and clears to the platform console, and centres text on a printer
 * stream.
 */
#include "screen/console_ops.h"

#include "platform/display/console.h"

namespace screen {

void GotoRowCol(int row, int col) { platform::consoleGotoXY(col, row); }

void ClearScreen() { platform::consoleClearScreen(); }

void ClearToEol() { platform::consoleClearToEol(); }

void PrintCentred(std::FILE* printer, std::string_view text, int width) {
  // The halves round down separately: width 80 with 5 characters gives 40 - 2 = 38 blanks.
  const long long blanks = (long long)(width / 2) - (long long)(text.size() / 2);
  for (long long i = 0; i < blanks; ++i) std::fputc(' ', printer);
  std::fwrite(text.data(), 1, text.size(), printer);
}

}  // namespace screen
