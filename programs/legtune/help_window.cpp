/*
 * Draws the help text in a framed window, waits for one key, then closes the window and gives the
 * cursor back to the list.
 */
#include "legtune/help_window.h"

#include "legtune/field_cursor.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/window.h"

using screen::FrameStyle, screen::PutText, screen::HideCursor, screen::SetCursorShape,
    screen::ReadKey, screen::WindowDraw, screen::Window, screen::OpenWindow;

namespace legtune {

namespace {

constexpr uint8_t kHelpAttr = 48;  // black on cyan
constexpr int kTextRow = 5, kTextCol = 21;
constexpr int kNormalCursorStart = 6, kNormalCursorEnd = 7;

// One screen row for each string: the seventeen lines from row 5 end on row 21, inside the
// window's bottom row 23. More lines need a taller window.
constexpr const char* kHelpLines[] = {
    " ESC = Exit Edit/Winds Aloft Module",
    "  F1 = Display Help",
    "  F2 = Delete Waypoints unneeded for",
    "       Navigation (Light Blue Points)",
    "PgUp = Scroll Waypoints towards Start",
    "PgDn = Scroll Waypoints Towards End",
    " DEL = Delete Waypoint at current",
    "       Cursor Position",
    " INS = Auto winds aloft insertion",
    "       ",
    " Arrow keys move cursor",
    " ",
    "Note: Wind Direction (magnetic) must",
    "      be 0-360 and Velocity less than",
    "      200 Knots.  Entered winds are in",
    "      effect for subsequent waypoints",
    "      until other values are entered.",
};

}  // namespace

void showHelp() {
  Window window =
      OpenWindow(3, 19, 23, 61, WindowDraw::Blank, kHelpAttr, FrameStyle::Double, kHelpAttr);
  HideCursor();
  int row = kTextRow;
  for (const char* line : kHelpLines) PutText(row++, kTextCol, line);
  // The key is read and dropped, so the one that ends the help does nothing to the list.
  ReadKey();
  window.close();
  SetCursorShape(kNormalCursorStart, kNormalCursorEnd);
  // The field, column and freshField were not touched, so typing goes on as if the help had not
  // been opened.
  placeCursor();
}

}  // namespace legtune
