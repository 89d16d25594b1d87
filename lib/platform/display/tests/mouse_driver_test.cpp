// The mouse driver's state as terminal reports change it.
#include "platform/display/mouse_driver.h"

#include <gtest/gtest.h>

namespace {

using platform::MouseReport;
using platform::MouseState;

MouseState fresh() {
  MouseState s{};
  s.maxX = 639;
  s.maxY = 199;
  return s;
}

TEST(MouseDriver, PressAndReleaseAreCountedWithTheirPositions) {
  MouseState s = fresh();
  applyMouseReport(s, {MouseReport::Press, 0, 4, 10});
  EXPECT_EQ(s.buttons, 1);
  EXPECT_EQ(s.log[0].presses, 1);
  EXPECT_EQ(s.log[0].pressX, 80);
  EXPECT_EQ(s.log[0].pressY, 32);
  applyMouseReport(s, {MouseReport::Move, 0, 5, 12});
  EXPECT_EQ(s.x, 96);
  EXPECT_EQ(s.y, 40);
  applyMouseReport(s, {MouseReport::Release, 0, 5, 12});
  EXPECT_EQ(s.buttons, 0);
  EXPECT_EQ(s.log[0].releases, 1);
  EXPECT_EQ(s.log[0].releaseX, 96);
  EXPECT_EQ(s.log[0].releaseY, 40);
  EXPECT_EQ(s.log[1].presses + s.log[2].presses, 0);
}

TEST(MouseDriver, ButtonBitsFollowTheDriversNumbering) {
  MouseState s = fresh();
  applyMouseReport(s, {MouseReport::Press, 1, 0, 0});
  applyMouseReport(s, {MouseReport::Press, 2, 0, 0});
  EXPECT_EQ(s.buttons, 2 | 4);
  // A report that does not say which button went up releases every one down.
  applyMouseReport(s, {MouseReport::Release, -1, 0, 0});
  EXPECT_EQ(s.buttons, 0);
  EXPECT_EQ(s.log[1].releases, 1);
  EXPECT_EQ(s.log[2].releases, 1);
  EXPECT_EQ(s.log[0].releases, 0);
}

TEST(MouseDriver, PositionsStayWithinTheLimits) {
  MouseState s = fresh();
  s.minX = 80;
  s.maxX = 160;
  s.minY = 16;
  s.maxY = 24;
  applyMouseReport(s, {MouseReport::Press, 0, 24, 79});
  EXPECT_EQ(s.x, 160);
  EXPECT_EQ(s.y, 24);
  EXPECT_EQ(s.log[0].pressX, 160);
  applyMouseReport(s, {MouseReport::Move, 0, 0, 0});
  EXPECT_EQ(s.x, 80);
  EXPECT_EQ(s.y, 16);
}

TEST(MouseDriver, CountsStopAtTheirLargestValue) {
  MouseState s = fresh();
  s.log[0].presses = 0xffff;
  applyMouseReport(s, {MouseReport::Press, 0, 1, 1});
  EXPECT_EQ(s.log[0].presses, 0xffff);
  applyMouseReport(s, {MouseReport::Press, 7, 1, 1});  // no such button: ignored
  EXPECT_EQ(s.buttons, 1);
}

// A pointer that reports pixels: the position is taken as it comes, within the limits, and
// the press and release are logged at it.
TEST(MouseDriver, PixelReportsKeepTheirUnitsWithinTheLimits) {
  MouseState s = fresh();
  s.maxX = 639;
  s.maxY = 479;
  applyMouseUnits(s, {MouseReport::Press, 1, 0, 0}, 101, 333);
  EXPECT_EQ(s.x, 101);
  EXPECT_EQ(s.y, 333);
  EXPECT_EQ(s.buttons, 2);
  EXPECT_EQ(s.log[1].pressX, 101);
  EXPECT_EQ(s.log[1].pressY, 333);
  applyMouseUnits(s, {MouseReport::Release, 1, 0, 0}, 5000, -7);
  EXPECT_EQ(s.x, 639);
  EXPECT_EQ(s.y, 0);
  EXPECT_EQ(s.buttons, 0);
  EXPECT_EQ(s.log[1].releaseX, 639);
  EXPECT_EQ(s.log[1].releaseY, 0);
}

}  // namespace
