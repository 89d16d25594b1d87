// Flood fill, filled polygons (the chart's route triangle and navaid diamonds).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/tests/pixels.h"

namespace platform::graphics {
namespace {

TEST(FloodFill, FillsUpToTheBorderColourAndNoFurther) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setColour(3);
  fb.line(0, 13, 30, 13);  // another colour inside and outside: filled over, not a border
  fb.setColour(12);
  fb.rectangle(10, 10, 20, 16);
  fb.setFillColour(4);
  fb.floodFill(15, 12, 12);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool edge = ((x == 10 || x == 20) && y >= 10 && y <= 16) ||
                        ((y == 10 || y == 16) && x >= 10 && x <= 20);
      const bool inside = x > 10 && x < 20 && y > 10 && y < 16;
      const int want = edge ? 12 : inside ? 4 : y == 13 && x <= 30 ? 3 : 0;
      ASSERT_EQ(fb.pixel(x, y), want) << x << "," << y;
    }
}

TEST(FloodFill, DoesNotLeakThroughADiagonalGap) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setColour(15);
  // A diamond outline: its sides touch only at corners, which a 4-connected fill cannot
  // pass.
  const Point diamond[] = {{50, 40}, {60, 50}, {50, 60}, {40, 50}, {50, 40}};
  fb.drawPolygon(diamond);
  fb.setFillColour(2);
  fb.floodFill(50, 50, 15);
  for (int y = 30; y < 70; ++y)
    for (int x = 30; x < 70; ++x) {
      const int d = std::abs(x - 50) + std::abs(y - 50);
      ASSERT_EQ(fb.pixel(x, y), d < 10 ? 2 : d == 10 ? 15 : 0) << x << "," << y;
    }
}

TEST(FloodFill, ASeedOnTheBorderColourDoesNothing) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.rectangle(0, 0, 9, 9);
  fb.setFillColour(4);
  fb.floodFill(0, 5, 15);
  EXPECT_TRUE(pixelsOf(fb, 4).empty());
  // A fill colour equal to the colour already there still ends.
  fb.setFillColour(0);
  fb.floodFill(5, 5, 15);
  EXPECT_EQ(pixelsOf(fb, 15).size(), 36u);
}

TEST(FloodFill, StaysInTheClippingViewport) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setViewport(100, 100, 149, 119, true);
  fb.setFillColour(9);
  fb.floodFill(3, 3, 15);  // nothing drawn: the whole viewport and only it
  EXPECT_EQ(pixelsOf(fb, 9).size(), 50u * 20u);
  EXPECT_EQ(fb.pixel(99, 100), 0);
  EXPECT_EQ(fb.pixel(150, 119), 0);
  EXPECT_EQ(fb.pixel(100, 100), 9);
  EXPECT_EQ(fb.pixel(149, 119), 9);
}

TEST(FillPolygon, TheRouteTriangleIsSolid) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setColour(11);
  fb.setFillColour(11);
  const int x = 200, y = 150;
  const Point triangle[] = {{x - 4, y + 4}, {x, y - 4}, {x + 4, y + 4}};
  fb.fillPolygon(triangle);
  // The exact interior (k rows below the apex the sides are at x -+ k/2) and the outline's
  // lines as line() draws them, which round the odd rows outwards on one side.
  FrameBuffer outline;
  outline.clearScreen();
  outline.drawPolygon(triangle);
  outline.line(x + 4, y + 4, x - 4, y + 4);
  for (int row = y - 6; row <= y + 6; ++row)
    for (int col = x - 6; col <= x + 6; ++col) {
      const int k = row - (y - 4);
      const bool in =
          (k >= 0 && k <= 8 && 2 * std::abs(col - x) <= k) || outline.pixel(col, row) != 0;
      ASSERT_EQ(fb.pixel(col, row), in ? 11 : 0) << col << "," << row;
    }
}

TEST(FillPolygon, FillColourInsideOutlineInTheCurrentColour) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setColour(12);
  fb.setFillColour(4);
  // The left navaid diamond of a navaid at (100, 100).
  const Point diamond[] = {{97, 99}, {99, 97}, {97, 95}, {95, 97}};
  fb.fillPolygon(diamond);
  for (int y = 93; y <= 101; ++y)
    for (int x = 93; x <= 101; ++x) {
      const int d = std::abs(x - 97) + std::abs(y - 97);
      ASSERT_EQ(fb.pixel(x, y), d < 2 ? 4 : d == 2 ? 12 : 0) << x << "," << y;
    }
}

}  // namespace
}  // namespace platform::graphics
