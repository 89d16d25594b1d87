#include "screen/mouse.h"
#include "screen_fixture.h"

namespace {

using Mouse = ScreenTest;

TEST_F(Mouse, PressAndReleaseInfoReportTheCountSinceLastAskedAndThePosition) {
  platform::MouseState& m = platform::mouse();
  m.buttons = 1;
  m.log[0].presses = 2;
  m.log[0].pressX = 80;
  m.log[0].pressY = 16;
  m.log[0].releases = 1;
  m.log[0].releaseX = 88;
  m.log[0].releaseY = 24;
  EXPECT_EQ(MousePressInfo(0), 1);
  EXPECT_EQ(gMouseButtons.button[0].presses, 2);
  EXPECT_EQ(gMouseButtons.button[0].pressX, 80);
  EXPECT_EQ(gMouseButtons.button[0].pressY, 16);
  EXPECT_EQ(MousePressInfo(0), 1);
  EXPECT_EQ(gMouseButtons.button[0].presses, 0);
  EXPECT_EQ(gMouseButtons.button[0].pressX, 80);  // the last press stays known

  m.buttons = 0;
  EXPECT_EQ(MouseReleaseInfo(0), 0);
  EXPECT_EQ(gMouseButtons.button[0].releases, 1);
  EXPECT_EQ(gMouseButtons.button[0].releaseX, 88);
  EXPECT_EQ(gMouseButtons.button[0].releaseY, 24);
  EXPECT_EQ(MouseReleaseInfo(0), 0);
  EXPECT_EQ(gMouseButtons.button[0].releases, 0);
}

TEST_F(Mouse, ButtonsTheMouseDoesNotHaveReportNothing) {
  platform::mouse().buttons = 2;
  for (int button : {3, 7}) {
    gMouseButtons.button[button].presses = 9;
    EXPECT_EQ(MousePressInfo(button), 2);
    EXPECT_EQ(gMouseButtons.button[button].presses, 0);
    EXPECT_EQ(MouseReleaseInfo(button), 2);
  }
  EXPECT_EQ(MousePressInfo(-1), 2);
  EXPECT_EQ(MousePressInfo(8), 2);
  EXPECT_EQ(MouseReleaseInfo(1000), 2);
}

TEST_F(Mouse, RangesLimitThePositionAndMayBeGivenEitherWayRound) {
  MouseRangeX(0, 639);
  MouseRangeY(199, 0);
  const platform::MouseState& m = platform::mouse();
  EXPECT_EQ(m.minY, 0);
  EXPECT_EQ(m.maxY, 199);
  MouseMoveTo(1000, -5);
  EXPECT_EQ(MouseStatus(), 0);
  EXPECT_EQ(gMouseButtons.x, 639);
  EXPECT_EQ(gMouseButtons.y, 0);
  MouseMoveTo(320, 96);
  MouseRangeX(400, 500);
  MouseStatus();
  EXPECT_EQ(gMouseButtons.x, 400);
  EXPECT_EQ(gMouseButtons.y, 96);
}

TEST_F(Mouse, ShowAndHideKeepTheDriversCounter) {
  EXPECT_EQ(MouseReset(), 3);
  const platform::MouseState& m = platform::mouse();
  EXPECT_LE(m.visible, 0);
  MouseShow();
  EXPECT_GT(m.visible, 0);
  MouseShow();
  MouseHide();  // shown twice, hidden once: hidden, as the driver does
  EXPECT_LE(m.visible, 0);
  MouseHide();
  MouseShow();  // hidden twice needs two shows
  EXPECT_LE(m.visible, 0);
  MouseShow();
  EXPECT_GT(m.visible, 0);
}

}  // namespace
