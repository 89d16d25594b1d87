/*
 * Draws a fixed table of text lines in a box over the chart and holds it until a key or button
 * ends the wait.
 */
#include "mapdeck/chart/help_box.h"

#include "mapdeck/chart/chart_box.h"
#include "platform/graphics/graphics.h"

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
// Box coordinates: x is the left edge of the text and y its top.
struct HelpLine {
  int x, y;
  const char* text;
};
// Rows are 13 apart within a block, and a new one has to stay above the closing text at 234. The
// keys themselves are bound in the chart loop's table, so the two change together.
constexpr HelpLine kHelpLines[] = {
    {5, 1, "F1 = HELP"},
    {5, 14, "F2 = AIRPORT DATA SEARCH"},
    {5, 27, "ALT-J = DISPLAY JET ROUTES AT VOR UNDER MOUSE"},
    {5, 40, "ALT-N = IDENTIFY VOR UNDER MOUSE"},
    {5, 53, "ALT-P = PUBLIC/PRIVATE TOGGLE"},
    {5, 66, "ALT-R = RUNWAY LENGTH TOGGLE"},
    {5, 79, "ALT-V = DISPLAY VICTOR AIRWAYS AT VOR UNDER MOUSE"},
    {5, 92, "ALT-X = TURN OFF AIRWAY DISPLAY"},
    {5, 105, "INS = MOVES TO IDENT"},
    {5, 118, "ESC = EXIT PROGRAM"},
    {5, 138, "KEYS ON THE NUMERIC KEYPAD AND THEIR EQUIVALENT,"},
    {5, 151, "SHIFT THE DISPLAY BY 1 DEGREE, TWO IF SHIFTED,"},
    {5, 164, "IN THE DIRECTION IMPLIED BY THE KEY."},
    {75, 187, "MOUSE BUTTONS"},
    {5, 200, "LEFT = IDENTIFY AIRPORT AT CURSOR"},
    {5, 213, "RIGHT = ZOOM AT CURRENT LOCATION"},
};
constexpr int kLeft = 40, kTop = 50, kRight = 440, kBottom = 300;
}  // namespace

void showHelp() {
  ChartBox box(kLeft, kTop, kRight, kBottom, 4);
  gfx::setTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Top);
  for (const HelpLine& l : kHelpLines) gfx::textAt(l.x, l.y, l.text);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  // x 200 is the middle of the box, which is 440 - 40 = 400 wide.
  gfx::textAt(200, 234, "Hit any Key to Return");
  box.waitForKeyOrButton();
}

}  // namespace mapdeck
