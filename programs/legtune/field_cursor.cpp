#include "legtune/field_cursor.h"

#include "legtune/editor_state.h"
#include "legtune/list_window.h"
#include "legtune/row_layout.h"
#include "screen/cells.h"
#include "screen/cursor.h"

using screen::SetCursorPos, screen::PutChar;

namespace legtune {

namespace {

constexpr int kFieldsPerLine = 3;

namespace layout = row_layout;

// The first and the last cell of a field on the screen.
struct Cells {
  int first, last;
};

Cells onScreen(layout::Column column) {
  return {layout::screenColumn(column.start), layout::screenColumn(column.last())};
}

// The ident field is a single cell, so a step left or right from it leaves the field at once.
Cells cellsOf(int field) {
  switch (field % kFieldsPerLine) {
    case 0:
      return {layout::kIdentCursorColumn, layout::kIdentCursorColumn};
    case 1:
      return onScreen(layout::windDirection);
    default:
      return onScreen(layout::windVelocity);
  }
}

int firstCell(int field) { return cellsOf(field).first; }

int lastCell(int field) { return cellsOf(field).last; }

// A C++ remainder can be negative, so kFields is added before the second one: -3 gives 57 and 60
// gives 0.
int wrapped(int field) { return (field % kFields + kFields) % kFields; }

int cursorRow() { return kWindowTop + cursorLine(); }

bool isDigit(uint8_t ch) { return ch >= '0' && ch <= '9'; }

// The cursor to another cell of the current field: what is typed now edits the old value.
void moveWithinField(int col) {
  EditorState& state = editor();
  state.col = col;
  state.freshField = false;
  placeCursor();
}

// The cursor comes to a field, on the given cell.
void enterField(int field, int col) {
  EditorState& state = editor();
  state.field = field;
  state.col = col;
  state.freshField = true;
  placeCursor();
}

// A new value in the current field: its cells blank, the cursor on the first.
void clearField() {
  EditorState& state = editor();
  const Cells cells = cellsOf(state.field);
  for (int c = cells.first; c <= cells.last; ++c) PutChar(cursorRow(), c, ' ');
  state.col = cells.first;
}

}  // namespace

bool inIdentField() { return editor().field % kFieldsPerLine == 0; }

int cursorLine() { return editor().field / kFieldsPerLine; }

void placeCursor() { SetCursorPos(cursorRow(), editor().col); }

void freshValueUnderCursor() { editor().freshField = true; }

void goToField(int field) {
  const int to = wrapped(field);
  enterField(to, firstCell(to));
}

void fieldUp() { goToField(editor().field - kFieldsPerLine); }

void fieldDown() { goToField(editor().field + kFieldsPerLine); }

void nextField() { goToField(editor().field + 1); }

void cellLeft() {
  const EditorState& state = editor();
  if (state.col > firstCell(state.field)) {
    moveWithinField(state.col - 1);
    return;
  }
  // From field 0 this lands on the last velocity cell of the bottom line, field 59.
  const int previous = wrapped(state.field - 1);
  enterField(previous, lastCell(previous));
}

void cellRight() {
  const EditorState& state = editor();
  if (state.col < lastCell(state.field))
    moveWithinField(state.col + 1);
  else
    nextField();
}

void typeCharacter(uint8_t ch) {
  // No character is written here, not even a digit: it only moves the cursor on to the direction.
  if (inIdentField()) {
    nextField();
    return;
  }
  if (ch != ' ' && !isDigit(ch)) return;
  EditorState& state = editor();
  // This must come before the digit is put on the screen, since it blanks the cells and moves col
  // back to the first one.
  if (state.freshField && isDigit(ch)) clearField();
  state.freshField = false;
  PutChar(cursorRow(), state.col, ch);
  if (++state.col > lastCell(state.field))
    nextField();
  else
    placeCursor();
}

void eraseBack() {
  const EditorState& state = editor();
  // Also covers the ident field, whose only cell is its first. freshField stays set, so a digit
  // typed next still replaces the old wind.
  if (state.col == firstCell(state.field)) return;
  PutChar(cursorRow(), state.col - 1, ' ');
  moveWithinField(state.col - 1);
}

}  // namespace legtune
