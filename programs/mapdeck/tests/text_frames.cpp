#include "mapdeck/tests/text_frames.h"

#include "platform/display/display.h"
#include "platform/graphics/console_font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text_screen_raster.h"

namespace mapdeck::testing {

namespace gfx = platform::graphics;

std::vector<std::uint8_t> textFrame(const std::vector<TextLine>& lines, int cursorRow,
                                    int cursorCol) {
  std::vector<platform::Cell> cells(platform::kRows * platform::kCols, platform::Cell{' ', 7});
  for (const TextLine& l : lines)
    for (std::size_t i = 0; i < l.text.size(); ++i)
      cells[std::size_t(l.row * platform::kCols + l.col) + i].ch =
          static_cast<std::uint8_t>(l.text[i]);
  gfx::TextScreen screen;
  screen.cells = cells.data();
  screen.cursorRow = cursorRow;
  screen.cursorCol = cursorCol;
  return gfx::textScreenFrame(screen);
}

std::vector<std::uint8_t> textRows(const std::vector<std::uint8_t>& frame, int first, int last) {
  const auto begin = frame.begin() + (gfx::kTextTop + gfx::kGlyphHeight * first) * gfx::kWidth;
  return {begin, begin + gfx::kGlyphHeight * (last - first + 1) * gfx::kWidth};
}

}  // namespace mapdeck::testing
