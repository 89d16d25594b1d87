/*
 * Turns 1-based positions into the display's 0-based ones, moves the cursor and writes single
 * cells. A position off the screen is clamped for the cursor but dropped for the cell, so the
 * cursor can end at an edge cell that was not written. Hiding, showing and reshaping share one
 * remembered shape in the library state.
 */
#include "screen/cursor.h"

#include <algorithm>

#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/library_state.h"

namespace screen {

namespace {

void rememberShape() {
  CursorMemory& m = libraryState().cursor;
  // The display is asked only while both lines are -1, so a second HideCursor does not store the
  // hidden shape over the remembered one.
  if (m.startLine != -1 || m.endLine != -1) return;
  uint8_t start, end;
  platform::getCursorShape(start, end);
  m.startLine = start;
  m.endLine = end;
}

bool onScreen(int row, int col) {
  return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}

platform::Cell* cellAt(int row, int col) {
  if (!onScreen(row, col)) return nullptr;
  // Row 2, column 1 gives (2 - 1) * 80 + 0 = 80, the first cell after row 1.
  return &platform::cells()[(row - 1) * kScreenCols + (col - 1)];
}

}  // namespace

void SetCursorPos(int row, int col) {
  platform::setCursor(std::clamp(row, 1, kScreenRows) - 1, std::clamp(col, 1, kScreenCols) - 1);
}

void GetCursorState(int& row, int& col, int& startLine, int& endLine) {
  platform::getCursor(row, col);
  ++row;
  ++col;
  uint8_t start, end;
  platform::getCursorShape(start, end);
  startLine = start;
  endLine = end;
}

void HideCursor() {
  rememberShape();
  platform::setCursorShape(kCursorHiddenStartLine, 0);
}

void ShowCursor() {
  rememberShape();
  const CursorMemory& m = libraryState().cursor;
  platform::setCursorShape(uint8_t(m.startLine), uint8_t(m.endLine));
}

void SetCursorShape(int startLine, int endLine) {
  // Filled before ShowCursor runs, whose rememberShape then leaves the new values alone and
  // applies them.
  CursorMemory& m = libraryState().cursor;
  m.startLine = startLine;
  m.endLine = endLine;
  ShowCursor();
}

// The cell first, then the cursor: whoever watches the shared display (a test, the host's
// presenter) never sees the cursor at a cell not yet written.
void PutCharAttr(int row, int col, uint8_t ch, uint8_t attr) {
  if (platform::Cell* cell = cellAt(row, col)) *cell = {ch, attr};
  SetCursorPos(row, col);
}

void PutChar(int row, int col, uint8_t ch) {
  if (platform::Cell* cell = cellAt(row, col)) cell->ch = ch;
  SetCursorPos(row, col);
}

void PaintCell(int row, int col, uint8_t attr) {
  SetCursorPos(row, col);
  if (platform::Cell* cell = cellAt(row, col)) cell->attr = attr;
}

}  // namespace screen
