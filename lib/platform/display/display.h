#pragma once
// The PC's text display, keyboard and mouse, realised on a Linux terminal.
//
// The 25 x 80 cells, the cursor and the mouse state live in one shared memory object that
// the first program creates and its children inherit, so a child draws into the screen its
// parent left and the parent finds the child's changes when it returns. Rows and columns
// here are 0-based; the screen library adds the 1-based view its callers use.
#include <cstdint>
#include <initializer_list>

namespace platform {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch;    // code page 437
  uint8_t attr;  // background * 16 + foreground, bit 7 blink
};

struct MouseButtonLog {
  uint16_t presses, releases;  // counts since last asked
  int16_t pressX, pressY;      // driver units (8 per cell) of the last press
  int16_t releaseX, releaseY;  // and of the last release
};

struct MouseState {
  int16_t x, y;      // driver units, 8 per cell
  uint16_t buttons;  // bit 0 left, bit 1 right, bit 2 middle
  MouseButtonLog log[3];
  int16_t minX, maxX, minY, maxY;
  int16_t visible;  // show/hide counter as the mouse driver keeps it (shown when > 0)
};

// Attach to the display: inherit the parent's, or create one (and take over the terminal
// when standard input/output is a terminal). Safe to call more than once.
void displayAttach();
// True when a terminal presents the display (false in tests and pipes).
bool displayHasTerminal();
// True when a terminal could present it: the one this program inherited a display on, or
// its own that can position the cursor. Takes nothing over.
bool displayTerminalAvailable();

Cell* cells();  // kRows * kCols cells, row-major
void setCursor(int row, int col);
void getCursor(int& row, int& col);
void setCursorShape(uint8_t startLine, uint8_t endLine);  // start bit 5 set hides it
void getCursorShape(uint8_t& startLine, uint8_t& endLine);

// Writes what changed since the last call to the terminal (no-op without one).
void present();

// Keyboard: the PC keyboard word, scan code * 256 + character.
uint16_t readKeyWord();  // waits (presents first)
bool keyWaiting();
// Waits for input (a key, a mouse report, any device's event) at most ms milliseconds.
void idleWait(int ms);
// Puts a word at the end of the keyboard buffer, as if typed (tests drive programs so).
void pushKeyWord(uint16_t word);
void injectKeyWords(std::initializer_list<uint16_t> words);
void clearKeyboard();

MouseState& mouse();
// The program moved the pointer or showed or hid it: whoever draws the pointer (a graphics
// window) sets the hook to follow.
void setMouseChangedHook(void (*hook)());
void mouseChanged();

// Back to the power-on state: blank cells (space, attribute 7), cursor at 0,0 with shape
// 6-7, mouse at 0,0 hidden with no presses, keyboard buffer empty, console window the whole
// screen in attribute 7. For unit tests: from then on this process never takes a terminal,
// and readKeyWord on an empty buffer says "keyboard buffer empty" on stderr and gives Esc.
void displayReset();

}  // namespace platform
