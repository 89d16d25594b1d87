#pragma once
// The frames the chart's text dialogs should leave: the text screen, cleared to blanks in
// attribute 7, with the given text and the cursor, as the window and the headless target
// draw it.
#include <cstdint>
#include <string>
#include <vector>

namespace mapdeck::testing {

struct TextLine {
  int row, col;  // 0-based
  std::string text;
};

std::vector<std::uint8_t> textFrame(const std::vector<TextLine>& lines, int cursorRow,
                                    int cursorCol);

// The frame's pixel rows of text rows first to last (0-based), as colour indexes.
std::vector<std::uint8_t> textRows(const std::vector<std::uint8_t>& frame, int first, int last);

}  // namespace mapdeck::testing
