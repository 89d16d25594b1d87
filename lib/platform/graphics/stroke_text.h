#pragma once
// Justified text in the stroked font, drawn as solid lines in the frame buffer's colour.
// Across, size s scales the font by 0.08 s; down, the capitals and descenders take the rows
// of the PC's small stroked font: at size 4 capitals of 7 rows with descenders of 2 (an
// airway name fits a 26 x 10 label box), at size 5 of 9 and 3 (a help line of 48 capitals
// fits 395 pixels in lines 13 pixels apart).
#include <string_view>

#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/hershey_font.h"

namespace platform::graphics {

struct TextStyle {
  int size = 4;
  HorizontalJustify horizontal = HorizontalJustify::Left;
  VerticalJustify vertical = VerticalJustify::Top;
};

int textWidth(const HersheyFont& font, const TextStyle& style, std::string_view text);
// The height of a line: one pixel above the capitals down to the lowest descender.
int textHeight(const TextStyle& style);
// (x, y) is the left or centre of the line, and by the style its top row (the blank row
// above the capitals) or its base line (the bottom row of the capitals; descenders hang
// below it).
void drawText(FrameBuffer& frame, const HersheyFont& font, const TextStyle& style, int x, int y,
              std::string_view text);

}  // namespace platform::graphics
