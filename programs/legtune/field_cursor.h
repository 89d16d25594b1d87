#pragma once
// The cursor among the window's 60 fields: line k (screen row k + 4) holds the ident field
// 3k (column 2, nothing can be typed there), the wind direction 3k + 1 (columns 54-56) and
// the wind velocity 3k + 2 (columns 68-70), as legtune/row_layout.h places them. What is
// typed is written straight into the cells.
//
// A wind field that the cursor comes to takes a new value: the first digit typed there
// blanks the field's old value and starts it in the first cell, so that "15" over " 29" is
// 15, not 159. A blank typed first, a Backspace or a move within the field edits the old
// value in place instead.
#include <cstdint>

namespace legtune {

inline constexpr int kFields = 60;
inline constexpr int kLastLineIdentField = kFields - 3;

bool inIdentField();
int cursorLine();  // the window line of the current field

// Puts the cursor on the first cell of a field (wrapping within 0 to 59).
void goToField(int field);
// The cursor back on the screen where the state says it is.
void placeCursor();
// The window has moved another row under the cursor: its field counts as just come to.
void freshValueUnderCursor();

void fieldUp();
void fieldDown();
void cellLeft();
void cellRight();
void nextField();
// A character typed into the current field.
void typeCharacter(uint8_t ch);
void eraseBack();

}  // namespace legtune
