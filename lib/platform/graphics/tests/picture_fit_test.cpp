// The picture's size on a terminal and the pixel mouse mapped back to the frame buffer.
#include "platform/graphics/terminal/picture_fit.h"

#include <gtest/gtest.h>

#include "platform/display/mouse_driver.h"
#include "platform/graphics/graphics.h"

namespace {

using namespace platform::graphics;
using platform::MouseReport;
using platform::MouseState;

// Checks the size chosen for the picture on a terminal, then the way back from a mouse report to a
// frame pixel. fitPicture turns cell size, rows and columns into a PictureSize; pictureMouseScale
// and cellMouseScale use such a size to scale terminal pixels or cells to the 640 x 480 frame. The
// limits in MouseState are applied afterwards, by applyMouseUnits.
struct FitCase {
  const char* name;
  int cellW, cellH, rows, cols;
  int width, height;
};

TEST(PictureFit, FitsAboveTheLastRow) {
  const FitCase cases[] = {
      {"exactly one frame above the last row", 8, 16, 31, 80, 640, 480},
      {"one row short: shrunk", 8, 16, 30, 80, 618, 464},
      {"large: twice", 10, 20, 60, 200, 1280, 960},
      {"huge: still twice", 20, 40, 200, 400, 1280, 960},
      {"80 x 25 of 6 x 13: shrunk to the height", 6, 13, 25, 80, 416, 312},
      {"narrow: shrunk to the width", 6, 13, 60, 40, 240, 180},
      {"cell size unknown", 0, 0, 25, 80, 640, 480},
      {"a single row", 8, 16, 1, 80, 640, 480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last row is kept free: 30 rows of 16 leave 29 x 16 = 464 pixels, and 464 x 4 / 3 gives
    // width 618, rounded down.
    PictureSize p = fitPicture(c.cellW, c.cellH, c.rows, c.cols);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_LE(p.width * kHeight, p.height * kWidth + kWidth);  // the frame's shape kept
  }
}

TEST(PictureFit, PixelReportsBecomeFramePixels) {
  struct Case {
    PictureSize picture;
    int px, py;  // terminal pixel, 0-based
    int x, y;    // frame pixel
  };
  const Case cases[] = {
      {{640, 480}, 0, 0, 0, 0},         {{640, 480}, 639, 479, 639, 479},
      {{640, 480}, 321, 17, 321, 17},   {{1280, 960}, 641, 959, 320, 479},
      {{416, 312}, 415, 311, 638, 478}, {{416, 312}, 208, 156, 320, 240},
      {{640, 480}, 900, 700, 639, 479},  // beyond the picture: the limits hold it
  };
  for (const auto& c : cases) {
    MouseState s{};
    // The limits must be set before the report is applied; they bring (900, 700) back to (639,
    // 479).
    s.maxX = kWidth - 1;
    s.maxY = kHeight - 1;
    const platform::MouseScale scale = pictureMouseScale(c.picture);
    // Scaling rounds down: 415 x 640 / 416 = 638.46 becomes 638.
    applyMouseUnits(s, {MouseReport::Press, 0, int16_t(c.py), int16_t(c.px)}, scale.x(c.px),
                    scale.y(c.py));
    EXPECT_EQ(s.log[0].pressX, c.x) << c.px << "," << c.py;
    EXPECT_EQ(s.log[0].pressY, c.y) << c.px << "," << c.py;
    EXPECT_EQ(s.buttons, 1);
  }
}

TEST(PictureFit, CellReportsBecomeThePixelUnderTheCellsCorner) {
  struct Case {
    PictureSize picture;
    int cellW, cellH, col, row;
    int x, y;
  };
  // Column 40 of 6-pixel cells starts at 240, and 240 x 640 / 416 gives 369.
  const Case cases[] = {
      {{640, 480}, 6, 13, 17, 4, 102, 52},
      {{1280, 960}, 10, 20, 64, 24, 320, 240},
      {{416, 312}, 6, 13, 40, 12, 369, 240},
      {{640, 480}, 0, 0, 10, 5, 80, 40},  // cell size unknown: the text mode's 8 units
  };
  for (const auto& c : cases) {
    const platform::MouseScale scale = cellMouseScale(c.picture, c.cellW, c.cellH);
    EXPECT_EQ(scale.x(c.col), c.x) << c.col;
    EXPECT_EQ(scale.y(c.row), c.y) << c.row;
  }
}

}  // namespace
