#include "plandesk/field_editing.h"

#include "plandesk/form_layout.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "screen/cursor.h"
#include "screen/mouse.h"

using screen::SetCursorPos, screen::GetCursorState, screen::PutCharAttr, screen::MouseShow,
    screen::MouseHide;

namespace plandesk {

namespace {

void cursorAt(int& row, int& col) {
  int start, end;
  GetCursorState(row, col, start, end);
}

uint8_t upperCase(uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 'a' + 'A') : ch;
}

}  // namespace

void focusField(int field) {
  shell().currentField = field;
  const FormField& f = formField(field);
  SetCursorPos(f.row, f.firstCol);
}

void homeField() { focusField(0); }

void nextField() {
  focusField(shell().currentField + 1 < kFieldCount ? shell().currentField + 1 : 0);
}

void moveLeft() {
  int row, col;
  cursorAt(row, col);
  const FormField& f = formField(shell().currentField);
  if (row == f.row && col == f.firstCol) {
    int previous = shell().currentField > 0 ? shell().currentField - 1 : kFieldCount - 1;
    shell().currentField = previous;
    SetCursorPos(formField(previous).row, formField(previous).lastCol);
  } else {
    SetCursorPos(row, col - 1);
  }
}

void moveRight() {
  int row, col;
  cursorAt(row, col);
  const FormField& f = formField(shell().currentField);
  if (row == f.row && col == f.lastCol)
    nextField();
  else
    SetCursorPos(row, col + 1);
}

void eraseLeft() {
  int row, col;
  cursorAt(row, col);
  const FormField& f = formField(shell().currentField);
  if (row == f.row && col == f.firstCol) return;
  if (col <= 1) return;
  PutCharAttr(row, col - 1, ' ', kTypedAttr);
}

void typeCharacter(uint8_t ch) {
  MouseHide();
  int row, col;
  cursorAt(row, col);
  const char typed = static_cast<char>(upperCase(ch));
  writeAt(row, col, std::string_view(&typed, 1), kTypedAttr);
  ShellState& s = shell();
  if (s.currentField < kFirstDefaultsField)
    s.routeChanged = true;
  else if (s.currentField < kDepartureTime)
    s.defaultsChanged = true;
  const FormField& f = formField(s.currentField);
  if (row * 256 + col + 1 > f.row * 256 + f.lastCol) nextField();
  MouseShow();
}

}  // namespace plandesk
