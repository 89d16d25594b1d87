#pragma once
// The console of the display: the PC console's positioned, coloured text output inside a
// text window, as the programs use it beside the screen library's direct cell writes.
//
// Rows and columns are 1-based, column first as the PC console takes them. The console's
// cursor is the display's cursor. While a terminal presents the display (or a test asked
// for it with consoleUseDisplay) the text goes into the cells; otherwise it is plain text
// on standard output and positions are ignored, so the programs work from a Unix shell.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Shows text at a 1-based row and column of the screen in the console's attribute. On row
// 25, text longer than the row from col is broken at blanks onto the rows above, laid from
// its end (message_lines.h), so row 25 always shows how the message ends; on another row it
// is clipped at column 80. With no display attached the text goes to standard error as one
// line.
void messageAt(int row, int col, std::string_view text);

// Text goes into the display cells even with no terminal (unit tests).
void consoleUseDisplay(bool on);
// True when console text goes into the display cells.
bool consoleOnDisplay();

// The text window, in screen coordinates; the cursor goes to its top-left corner. A window
// that does not fit the screen is ignored. The whole screen at start.
void consoleWindow(int left, int top, int right, int bottom);
void consoleGotoXY(int col, int row);  // within the window; outside it, ignored
int consoleWhereX();                   // within the window
int consoleWhereY();
void consoleTextAttr(uint8_t attr);  // 7 at start
uint8_t consoleTextAttrNow();
void consoleTextColor(int colour);       // foreground 0-15, + 128 blink
void consoleTextBackground(int colour);  // 0-7

void consoleClearScreen();  // the window, in the text attribute; cursor to its top-left
void consoleClearToEol();   // from the cursor to the window's right edge; cursor stays

// Writes text at the cursor: "\n" starts the next line (at the window's left), "\r" goes
// to the left edge, "\b" one column left, "\a" rings the terminal bell, "\t" to the next
// multiple of 8; a line that reaches the right edge goes on in the next one, and the
// window scrolls up at its bottom.
void consoleWrite(std::string_view text);
void consolePutChar(char ch);
int consolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a line as DOS read one from the console: typed characters are echoed at the cursor,
// Backspace takes the last one back, Esc all of them, keys beyond maxLength ring the bell,
// Enter ends (echoed as a line end). buffer receives the characters and a zero byte, so it
// holds maxLength + 1 bytes. Without a display: one line of standard input (its line end
// dropped, the rest of a longer line skipped). The count, or -1 at the end of the input.
int consoleReadLine(char* buffer, int maxLength);

}  // namespace platform
