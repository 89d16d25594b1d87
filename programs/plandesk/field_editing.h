#pragma once
// Moving between the form's fields and typing into them. The cursor position is always read
// back from the display rather than tracked.
#include <cstdint>

namespace plandesk {

// currentField := 0, cursor on its first cell.
void homeField();
// The field becomes current with the cursor on its first cell.
void focusField(int field);
// The field becomes current with the cursor on the given cell of its row (a click).
void enterFieldAt(int field, int col);
// The next field in Tab order (0 after 15).
void nextField();
// Left: on the field's first cell, to the last cell of the previous field (15 before 0).
void moveLeft();
// Right: on the field's last cell, to the next field.
void moveRight();
// Backspace: blanks the cell left of the cursor, unless the cursor is on the field's first
// cell. Neither change flag is touched.
void eraseLeft();
// Writes the character upper-cased at the cursor, sets the change flag of the field's group
// and goes on to the next field after the last cell. In a number field the first digit typed
// after the cursor came in (by Tab, Enter, Home, an arrow, a click or moving on from a full
// field) blanks the old value and starts the new one on the first cell: "85" over "120" is
// 85, not 850. A non-digit typed first, a Backspace or a move within the field edits the old
// value in place.
void typeCharacter(uint8_t ch);

}  // namespace plandesk
