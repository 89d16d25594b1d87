#include "platform/display/display.h"

#include "platform/base/event_wait.h"
#include "platform/display/console_sink.h"
#include "platform/display/display_attach.h"
#include "platform/display/display_memory.h"
#include "platform/display/terminal_session.h"

namespace platform {

namespace {
bool gAttachTried = false;
}  // namespace

void ensureDisplay() {
  if (!gAttachTried) displayAttach();
}

void displayAttach() {
  gAttachTried = true;
  addBeforeBlocking(present);
  session::attach(false);
}

bool displayHasTerminal() { return session::active(); }
bool displayTerminalAvailable() { return session::available(); }

Cell* cells() {
  ensureDisplay();
  return displayMemory().cells;
}

void setCursor(int row, int col) {
  ensureDisplay();
  DisplayMemory& m = displayMemory();
  m.cursorRow = int16_t(row);
  m.cursorCol = int16_t(col);
}

void getCursor(int& row, int& col) {
  ensureDisplay();
  const DisplayMemory& m = displayMemory();
  row = m.cursorRow;
  col = m.cursorCol;
}

void setCursorShape(uint8_t startLine, uint8_t endLine) {
  ensureDisplay();
  DisplayMemory& m = displayMemory();
  m.shapeStart = startLine;
  m.shapeEnd = endLine;
}

void getCursorShape(uint8_t& startLine, uint8_t& endLine) {
  ensureDisplay();
  const DisplayMemory& m = displayMemory();
  startLine = m.shapeStart;
  endLine = m.shapeEnd;
}

MouseState& mouse() {
  ensureDisplay();
  return displayMemory().mouse;
}

namespace {
void (*gMouseChangedHook)() = nullptr;
}  // namespace

void setMouseChangedHook(void (*hook)()) { gMouseChangedHook = hook; }
void mouseChanged() {
  if (gMouseChangedHook) gMouseChangedHook();
}

void present() { session::present(); }

void displayReset() {
  session::forbid();
  gAttachTried = true;
  resetDisplayMemory(displayMemory());
  clearKeyboard();
  consoleResetState();
}

}  // namespace platform
