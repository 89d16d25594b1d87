#include "platform/display.h"

#include "platform/display_memory.h"

namespace platform {

void displayAttach() { displayMemory(); }
bool displayHasTerminal() { return false; }

Cell* cells() { return displayMemory().cells; }

void setCursor(int row, int col) {
  DisplayMemory& m = displayMemory();
  m.cursorRow = int16_t(row);
  m.cursorCol = int16_t(col);
}

void getCursor(int& row, int& col) {
  const DisplayMemory& m = displayMemory();
  row = m.cursorRow;
  col = m.cursorCol;
}

void setCursorShape(uint8_t startLine, uint8_t endLine) {
  DisplayMemory& m = displayMemory();
  m.shapeStart = startLine;
  m.shapeEnd = endLine;
}

void getCursorShape(uint8_t& startLine, uint8_t& endLine) {
  const DisplayMemory& m = displayMemory();
  startLine = m.shapeStart;
  endLine = m.shapeEnd;
}

MouseState& mouse() { return displayMemory().mouse; }

void present() {}

void displayDetach() {}

void displayReset() {
  resetDisplayMemory(displayMemory());
  clearKeyboard();
}

}  // namespace platform
