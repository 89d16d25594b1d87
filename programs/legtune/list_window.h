#pragma once
// The list window: screen rows 4 to 23, columns 3 to 79, one row of the list a line. Window
// line k shows row topRow + k; the destination follows the last row.
#include <cstdint>
#include <string>

namespace legtune {

inline constexpr int kWindowLines = 20;
inline constexpr int kWindowTop = 4;   // screen row of line 0
inline constexpr int kWindowLeft = 3;  // where row texts start
inline constexpr int kWindowRight = 79;
inline constexpr int kReadBackCols = 74;      // columns 3 to 76 hold a row's text
inline constexpr uint8_t kListAttr = 14;      // yellow on black: rows and the empty window
inline constexpr uint8_t kUnneededAttr = 11;  // light cyan: a fix not needed for navigation

// Prints row i of the list (or the destination row) on a window line, in its colour.
void printRow(int line, int row);
void printDestination(int line);
// The text of a window line as the screen holds it.
std::string readLine(int line);
// Removes a window line, the lines below moving up; the last line comes out blank.
void deleteLine(int line);
// A blank line at the top, the others moving down; the last line goes.
void insertTopLine();
// After the list lost a row from the window: the last line gets the row that now belongs
// there, or the destination when the list ends inside the window.
void refillLastLine();

}  // namespace legtune
