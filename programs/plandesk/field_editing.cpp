#include "plandesk/field_editing.h"

#include <string>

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

bool isDigit(uint8_t ch) { return ch >= '0' && ch <= '9'; }

// The cursor to another cell of the current field: what is typed now edits the old value.
void moveWithinField(int row, int col) {
  shell().freshField = false;
  SetCursorPos(row, col);
}

// A number's first digit after the cursor came in starts a new value.
bool startsNewValue(const FormField& f, uint8_t ch) {
  return f.kind == FieldKind::Number && shell().freshField && isDigit(ch);
}

void blankField(const FormField& f) {
  writeAt(f.row, f.firstCol, std::string(static_cast<size_t>(f.width()), ' '), kTypedAttr);
}

}  // namespace

void enterFieldAt(int field, int col) {
  shell().currentField = field;
  shell().freshField = true;
  SetCursorPos(formField(field).row, col);
}

void focusField(int field) { enterFieldAt(field, formField(field).firstCol); }

void homeField() { focusField(0); }

void nextField() {
  focusField(shell().currentField + 1 < kFieldCount ? shell().currentField + 1 : 0);
}

void moveLeft() {
  int row, col;
  cursorAt(row, col);
  const FormField& f = formField(shell().currentField);
  if (row == f.row && col == f.firstCol) {
    const int previous = shell().currentField > 0 ? shell().currentField - 1 : kFieldCount - 1;
    enterFieldAt(previous, formField(previous).lastCol);
  } else {
    moveWithinField(row, col - 1);
  }
}

void moveRight() {
  int row, col;
  cursorAt(row, col);
  const FormField& f = formField(shell().currentField);
  if (row == f.row && col == f.lastCol)
    nextField();
  else
    moveWithinField(row, col + 1);
}

void eraseLeft() {
  int row, col;
  cursorAt(row, col);
  const FormField& f = formField(shell().currentField);
  if (row == f.row && col == f.firstCol) return;
  if (col <= 1) return;
  PutCharAttr(row, col - 1, ' ', kTypedAttr);
  shell().freshField = false;
}

void typeCharacter(uint8_t ch) {
  MouseHide();
  int row, col;
  cursorAt(row, col);
  ShellState& s = shell();
  const FormField& f = formField(s.currentField);
  if (startsNewValue(f, ch)) {
    blankField(f);
    col = f.firstCol;
  }
  s.freshField = false;
  const char typed = static_cast<char>(upperCase(ch));
  writeAt(row, col, std::string_view(&typed, 1), kTypedAttr);
  if (s.currentField < kFirstDefaultsField)
    s.routeChanged = true;
  else if (s.currentField < kDepartureTime)
    s.defaultsChanged = true;
  if (row * 256 + col + 1 > f.row * 256 + f.lastCol) nextField();
  MouseShow();
}

}  // namespace plandesk
