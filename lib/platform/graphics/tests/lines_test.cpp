// Lines, the dotted pattern, rectangles, the current position and circles, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/tests/pixels.h"

namespace platform::graphics {
namespace {

// Draws into a FrameBuffer in memory and compares the lit pixels with tables worked out by hand or
// from a formula. pixelsOf collects the whole screen's pixels of colour 15, the colour drawn with
// when none is set, so a stray pixel fails a test just as a missing one does. The sets hold no
// drawing order; the dotted pattern is what reveals where a line starts. Each test clears its own
// buffer before it draws.
TEST(Lines, BresenhamPixelsWithBothEndPointsInEveryDirection) {
  // (0,0)-(6,2): the error term picks y = round(x / 3).
  const PixelSet shallow{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
  // The shallow line with x and y exchanged: x = round(y / 3).
  const PixelSet steep{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}};
  struct Case {
    int x1, y1, x2, y2;
    PixelSet expected;
  };
  const Case cases[] = {
      {0, 0, 6, 2, shallow},
      {0, 0, 2, 6, steep},
      {10, 10, 10, 10, {{10, 10}}},
      {5, 3, 1, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {2, 2, 5, 5, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {4, 0, 0, 4, {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}},
  };
  for (const Case& c : cases) {
    FrameBuffer fb;
    fb.clearScreen();
    fb.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(pixelsOf(fb, 15), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST(Lines, DottedPatternRunsFromTheFirstPointAndRestartsForEachLine) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.setLineStyle(LineStyle::Dotted);
  fb.line(0, 0, 19, 0);  // 1100 1100 ... from x = 0
  fb.line(19, 1, 0, 1);  // the same pattern from x = 19 leftwards
  fb.line(0, 2, 0, 9);   // and downwards
  for (int i = 0; i < 20; ++i) {
    const bool on = i % 4 < 2;
    EXPECT_EQ(fb.pixel(i, 0), on ? 15 : 0) << i;
    EXPECT_EQ(fb.pixel(19 - i, 1), on ? 15 : 0) << i;
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(fb.pixel(0, 2 + i), i % 4 < 2 ? 15 : 0) << i;
  // A diagonal counts steps, not distance.
  fb.clearScreen();
  // clearScreen leaves the line style alone, so this is still dotted: steps 0, 1, 4 and 5 are lit.
  fb.line(0, 0, 7, 7);
  EXPECT_EQ(pixelsOf(fb, 15), (PixelSet{{0, 0}, {1, 1}, {4, 4}, {5, 5}}));
}

TEST(Lines, RectangleIsFourLinesEachWithItsOwnPattern) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.rectangle(10, 20, 12, 22);
  // The ring of a 3 x 3 square: eight pixels, with the centre (11, 21) left dark.
  EXPECT_EQ(
      pixelsOf(fb, 15),
      (PixelSet{{10, 20}, {11, 20}, {12, 20}, {12, 21}, {12, 22}, {11, 22}, {10, 22}, {10, 21}}));
  fb.clearScreen();
  fb.setLineStyle(LineStyle::Dotted);
  // Each side is six pixels, lit 110011. Were the pattern to run on round the corner, (5,1) would
  // fall on a dark step.
  fb.rectangle(0, 0, 5, 5);
  // Each side starts its pattern at its first corner: (0,0)->(5,0), (5,0)->(5,5), ...
  EXPECT_EQ(pixelsOf(fb, 15), (PixelSet{{0, 0},
                                        {1, 0},
                                        {4, 0},
                                        {5, 0},
                                        {5, 1},
                                        {5, 4},
                                        {5, 5},
                                        {4, 5},
                                        {1, 5},
                                        {0, 5},
                                        {0, 4},
                                        {0, 1}}));
}

TEST(Lines, PositionMovesWithLineToAndLineRelButNotWithLine) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.moveTo(5, 5);
  fb.line(0, 0, 1, 1);
  EXPECT_EQ(fb.position().x, 5);
  fb.lineTo(8, 5);
  fb.lineRel(0, -2);
  EXPECT_EQ(fb.position().x, 8);
  EXPECT_EQ(fb.position().y, 3);
  // Lit only because line() left the position at (5,5): from (1,1) the lineTo would pass x = 6 at
  // y = 4.
  EXPECT_EQ(fb.pixel(6, 5), 15);
  EXPECT_EQ(fb.pixel(8, 4), 15);
  EXPECT_EQ(fb.pixel(8, 3), 15);
}

TEST(Lines, FarCoordinatesDrawNothingAndDoNotHang) {
  FrameBuffer fb;
  fb.clearScreen();
  // This line would cross the screen, yet it must draw nothing: its width does not fit in 32 bits.
  // Coordinates of this size are dropped, while those of the 30000 line are clipped.
  fb.line(INT32_MIN, 0, INT32_MAX, 479);
  fb.circle(320, 240, INT32_MAX);
  fb.line(-30000, 5, 30000, 5);  // clipped to the screen
  EXPECT_EQ(fb.pixel(0, 5), 15);
  EXPECT_EQ(fb.pixel(639, 5), 15);
  // Exactly one full row, so the first two calls left no pixel.
  EXPECT_EQ(pixelsOf(fb, 15).size(), size_t(kWidth));
}

TEST(Circles, RadiusThreeIsTheMidpointTable) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.circle(100, 100, 3);
  // Derived by hand from the midpoint decision: octant points (0,3), (1,3), (2,2).
  PixelSet expected;
  // Signs and the exchange of dx and dy reflect each octant point. (0,3) and (2,2) give 4 distinct
  // pixels each and (1,3) gives 8, 16 in all; the set absorbs the duplicates.
  for (auto [dx, dy] : {std::pair{0, 3}, {1, 3}, {2, 2}})
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) {
        expected.insert({100 + sx * dx, 100 + sy * dy});
        expected.insert({100 + sx * dy, 100 + sy * dx});
      }
  EXPECT_EQ(expected.size(), 16u);
  EXPECT_EQ(pixelsOf(fb, 15), expected);
  // The line style does not apply to circles.
  fb.clearScreen();
  fb.setLineStyle(LineStyle::Dotted);
  fb.circle(100, 100, 3);
  EXPECT_EQ(pixelsOf(fb, 15), expected);
}

TEST(Circles, RadiusTwentyIsTheRoundedCircleInEveryOctant) {
  FrameBuffer fb;
  fb.clearScreen();
  fb.circle(300, 200, 20);
  // The midpoint rule picks y = round(sqrt(r^2 - x^2)) while x <= y.
  PixelSet expected;
  for (int x = 0;; ++x) {
    const int y = int(std::lround(std::sqrt(400.0 - x * x)));
    // Ends the octant at the diagonal, well before the root's argument turns negative: x = 14
    // gives y = 14 and is kept, x = 15 gives y = 13 and stops.
    if (x > y) break;
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) {
        expected.insert({300 + sx * x, 200 + sy * y});
        expected.insert({300 + sx * y, 200 + sy * x});
      }
  }
  EXPECT_EQ(pixelsOf(fb, 15), expected);
  // Aspect 1:1: as wide as high.
  EXPECT_EQ(fb.pixel(280, 200), 15);
  EXPECT_EQ(fb.pixel(300, 180), 15);
}

}  // namespace
}  // namespace platform::graphics
