// Viewports, clearing, saved images and pixel reads.
#include <gtest/gtest.h>

#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/tests/pixels.h"

namespace platform::graphics {
namespace {

TEST(Viewport, CoordinatesAreRelativeAndClippedWhenClipping) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setViewport(40, 50, 440, 300, true);
  // Counted from the viewport's corner, this is screen row 50, columns 30 to 540; clipping keeps
  // 40 to 440, both edges included.
  fb.line(-10, 0, 500, 0);
  EXPECT_EQ(fb.pixel(39, 50), 0);
  EXPECT_EQ(fb.pixel(40, 50), 15);
  EXPECT_EQ(fb.pixel(440, 50), 15);
  EXPECT_EQ(fb.pixel(441, 50), 0);
  // The same corner without clipping: the whole run from column 30 to 540 is drawn, on row 51,
  // clear of the first line.
  fb.setViewport(40, 50, 440, 300, false);
  fb.line(-10, 1, 500, 1);
  EXPECT_EQ(fb.pixel(30, 51), 15);
  EXPECT_EQ(fb.pixel(540, 51), 15);
  EXPECT_EQ(fb.pixel(541, 51), 0);
}

TEST(Viewport, ClearViewportClearsOnlyItAndResetsThePosition) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setFillColour(7);
  // No pixel has the border colour 15, so the fill covers the screen and the zeros counted below
  // come from clearViewport alone.
  fb.floodFill(0, 0, 15);
  fb.setViewport(10, 10, 19, 14, true);
  fb.moveTo(3, 3);
  fb.clearViewport();
  // Both corners belong to the viewport: 10 columns by 5 rows.
  EXPECT_EQ(pixelsOf(fb, 0).size(), 50u);
  EXPECT_EQ(fb.pixel(10, 10), 0);
  EXPECT_EQ(fb.pixel(19, 14), 0);
  EXPECT_EQ(fb.pixel(9, 10), 7);
  EXPECT_EQ(fb.pixel(20, 14), 7);
  EXPECT_EQ(fb.position().x, 0);
  fb.clearScreen();
  EXPECT_EQ(pixelsOf(fb, 0).size(), size_t(kWidth) * kHeight);
  EXPECT_EQ(fb.viewport().x2, kWidth - 1);
}

TEST(SavedImage, RoundTripGivesThePixelsBack) {
  FrameBuffer fb;
  fb.clearScreen();
  for (int i = 0; i < 60; ++i) {
    fb.setColour(i % 16);
    fb.line(i * 7, 0, 639 - i * 5, 479);
  }
  const std::vector<uint8_t> before(fb.pixels().begin(), fb.pixels().end());
  const Image saved = fb.saveImage(40, 50, 440, 300);
  EXPECT_EQ(saved.width, 401);
  EXPECT_EQ(saved.height, 251);
  fb.setViewport(40, 50, 440, 300, true);
  fb.clearViewport();
  fb.setFillColour(4);
  fb.floodFill(1, 1, 15);
  // restoreImage counts from the viewport's corner; with the old viewport the image would land at
  // (80, 100).
  fb.setViewport(0, 0, 639, 479, true);
  fb.restoreImage(40, 50, saved);
  // The whole screen is compared, so a fill that leaked out of the viewport would show too.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), fb.pixels().begin()));
}

TEST(SavedImage, RestoreIsViewportRelativeAndClippedToTheScreen) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.rectangle(0, 0, 3, 3);
  const Image corner = fb.saveImage(0, 0, 3, 3);
  fb.setViewport(100, 100, 110, 110, true);
  fb.restoreImage(5, 5, corner);  // at screen (105, 105)
  EXPECT_EQ(fb.pixel(105, 105), 15);
  EXPECT_EQ(fb.pixel(108, 108), 15);
  EXPECT_EQ(fb.pixel(106, 106), 0);
  fb.setViewport(0, 0, 639, 479, true);
  fb.restoreImage(638, 478, corner);  // half off the screen: the rest is dropped
  EXPECT_EQ(fb.pixel(639, 478), 15);
  // This is image pixel (1, 1), inside the rectangle's outline and so 0.
  EXPECT_EQ(fb.pixel(639, 479), 0);
  // Outside the screen a saved image holds zeros.
  const Image off = fb.saveImage(-2, -2, 0, 0);
  // Row by row, columns and rows -2 to 0: only the ninth pixel is on the screen, at (0, 0), the
  // rectangle's corner.
  EXPECT_EQ(off.pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 15}));
  EXPECT_EQ(fb.pixel(-1, 0), 0);
  EXPECT_EQ(fb.pixel(640, 0), 0);
}

}  // namespace
}  // namespace platform::graphics
