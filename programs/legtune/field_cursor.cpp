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

int wrapped(int field) { return (field % kFields + kFields) % kFields; }

int cursorRow() { return kWindowTop + cursorLine(); }

}  // namespace

bool inIdentField() { return editor().field % kFieldsPerLine == 0; }

int cursorLine() { return editor().field / kFieldsPerLine; }

void placeCursor() { SetCursorPos(cursorRow(), editor().col); }

void goToField(int field) {
  EditorState& state = editor();
  state.field = wrapped(field);
  state.col = firstCell(state.field);
  placeCursor();
}

void fieldUp() { goToField(editor().field - kFieldsPerLine); }

void fieldDown() { goToField(editor().field + kFieldsPerLine); }

void nextField() { goToField(editor().field + 1); }

void cellLeft() {
  EditorState& state = editor();
  if (state.col > firstCell(state.field)) {
    --state.col;
    placeCursor();
    return;
  }
  state.field = wrapped(state.field - 1);
  state.col = lastCell(state.field);
  placeCursor();
}

void cellRight() {
  EditorState& state = editor();
  if (state.col < lastCell(state.field)) {
    ++state.col;
    placeCursor();
  } else {
    nextField();
  }
}

void typeCharacter(uint8_t ch) {
  if (inIdentField()) {
    nextField();
    return;
  }
  if (ch != ' ' && (ch < '0' || ch > '9')) return;
  EditorState& state = editor();
  PutChar(cursorRow(), state.col, ch);
  if (++state.col > lastCell(state.field))
    nextField();
  else
    placeCursor();
}

void eraseBack() {
  EditorState& state = editor();
  if (state.col == firstCell(state.field)) return;
  --state.col;
  PutChar(cursorRow(), state.col, ' ');
  placeCursor();
}

}  // namespace legtune
