#pragma once
// Pop-up windows that keep the cells they cover and give them back when closed, and the
// scrolling of a window's contents. There is no stack of windows: overlapping windows are
// closed in the reverse order of opening.
#include <cstdint>

struct TextWindow {
  int16_t top, left, bottom, right;  // inclusive
  uint8_t* cells;                    // the cells under the rectangle when it was opened
};

// Saves the rectangle; with draw != 0 fills it with blanks in fillAttr and, unless style is
// 2, frames it (0 double, 1 single line) in frameAttr. Never moves the cursor. Without
// memory: "Not enough memory to open window" and exit status 1.
TextWindow* OpenWindow(int top, int left, int bottom, int right, int draw, uint8_t fillAttr = 0,
                       int style = 2, uint8_t frameAttr = 0);

// Puts the saved cells back and releases the window; returns the empty reference (null) for
// the caller to store. Closing null does nothing.
TextWindow* CloseWindow(TextWindow* window);

// Moves the contents by count rows or columns. Directions 0-3 move the inside of the frame,
// 4-7 the whole rectangle: 0/4 up, 1/5 down, 2/6 left, 3/7 right. With fillAttr != 0 the
// rows or columns left over are blanked in fillAttr; with 0 they keep what they showed.
// Without memory: "Not enough memory to allocate scroll buffer" and exit status 1.
void ScrollWindow(const TextWindow* window, int count, int direction, uint8_t fillAttr);
