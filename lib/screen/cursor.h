#pragma once
// The text cursor, and single cells written at it, through the display (page 0).
// Rows and columns are 1-based; positions off the screen are kept to its edge.
#include <cstdint>

namespace screen {

// A shape whose start line has bit 5 set hides the cursor; HideCursor sets start line 32.
constexpr int kCursorHiddenStartLine = 32;

void SetCursorPos(int row, int col);
void GetCursorState(int& row, int& col, int& startLine, int& endLine);

// The shape memory: the first HideCursor or ShowCursor of a program keeps the shape the
// program found, and ShowCursor puts back the remembered shape.
void HideCursor();
void ShowCursor();
void SetCursorShape(int startLine, int endLine);

// Each leaves the cursor at (row, col); a cell off the screen is not written.
void PutCharAttr(int row, int col, uint8_t ch, uint8_t attr);
void PutChar(int row, int col, uint8_t ch);
void PaintCell(int row, int col, uint8_t attr);

}  // namespace screen
