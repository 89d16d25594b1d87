/*
 * Prints rows of the list on the window's lines, reads lines back and shifts them by one. It reads
 * the rows and topRow but changes neither, so a caller that scrolls must read back the line about
 * to vanish, shift, set topRow and then print the free line.
 */
#include "legtune/list_window.h"

#include "legtune/editor_state.h"
#include "screen/cells.h"
#include "screen/window.h"

using screen::FillRect, screen::PutText, screen::ReadCharAt, screen::WindowRect,
    screen::ScrollDirection, screen::ScrollWindow;

namespace legtune {

namespace {

constexpr int kWindowBottom = kWindowTop + kWindowLines - 1;

int screenRow(int line) { return kWindowTop + line; }

void printText(int line, const std::string& text, uint8_t attr) {
  const int row = screenRow(line);
  // Blanks what a longer text left behind and sets the colour, as PutText is given none.
  FillRect(row, kWindowLeft, row, kWindowRight, ' ', attr);
  PutText(row, kWindowLeft, std::string_view(text).substr(0, kWindowRight - kWindowLeft + 1));
}

// The whole rectangle moves: the list has no frame.
void scroll(int fromLine, ScrollDirection direction) {
  const WindowRect area{static_cast<int16_t>(screenRow(fromLine)), kWindowLeft, kWindowBottom,
                        kWindowRight};
  ScrollWindow(area, 1, direction, kListAttr);
}

}  // namespace

void printRow(int line, int row) {
  const ListRow& r = editor().rows[static_cast<size_t>(row)];
  printText(line, r.text, r.flag == '0' ? kUnneededAttr : kListAttr);
}

void printDestination(int line) { printRow(line, kDestinationRow); }

// The result is 74 characters long, trailing blanks included, however short the printed text was.
std::string readLine(int line) {
  std::string text;
  for (int col = kWindowLeft; col < kWindowLeft + kReadBackCols; ++col)
    text += static_cast<char>(ReadCharAt(screenRow(line), col, 0));
  return text;
}

void deleteLine(int line) {
  // The last line has nothing below it to move up, so it is only blanked.
  if (line < kWindowLines - 1)
    scroll(line, ScrollDirection::WholeUp);
  else
    FillRect(kWindowBottom, kWindowLeft, kWindowBottom, kWindowRight, ' ', kListAttr);
}

void insertTopLine() { scroll(0, ScrollDirection::WholeDown); }

void refillLastLine() {
  const EditorState& state = editor();
  const int last = kWindowLines - 1;
  if (state.rowCount - state.topRow > last)
    printRow(last, state.topRow + last);
  else if (state.rowCount - state.topRow >= 0)
    printDestination(state.rowCount - state.topRow);
}

}  // namespace legtune
