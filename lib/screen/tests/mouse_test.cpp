/*
 * Tests the mouse functions against the platform's simulated mouse. A test writes buttons and
 * press counts straight into platform::mouse(), or moves the pointer through the library, and then
 * checks what the library reports. Asking for presses or releases also takes their count, so the
 * order of the calls matters.
 */
#include "screen/mouse.h"
#include "screen_fixture.h"

namespace screen {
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
  MouseButtonInfo press = MousePressInfo(0);
  EXPECT_EQ(press.buttons, 1);
  EXPECT_EQ(press.count, 2);
  EXPECT_EQ(press.x, 80);
  EXPECT_EQ(press.y, 16);
  // The first call took the count of 2, so the second finds 0. The release count is kept apart and
  // is still there further down.
  press = MousePressInfo(0);
  EXPECT_EQ(press.buttons, 1);
  EXPECT_EQ(press.count, 0);
  EXPECT_EQ(press.x, 80);  // the last press stays known

  m.buttons = 0;
  MouseButtonInfo release = MouseReleaseInfo(0);
  EXPECT_EQ(release.buttons, 0);
  EXPECT_EQ(release.count, 1);
  EXPECT_EQ(release.x, 88);
  EXPECT_EQ(release.y, 24);
  release = MouseReleaseInfo(0);
  EXPECT_EQ(release.buttons, 0);
  EXPECT_EQ(release.count, 0);
}

// For a button number without a log entry the count and position are 0, but the field buttons
// still tells which buttons are down now.
TEST_F(Mouse, ButtonsTheMouseDoesNotHaveReportNothing) {
  platform::mouse().buttons = 2;
  platform::mouse().log[0].presses = 9;  // the left button's, not theirs
  for (int button : {3, 7, -1, 8, 1000}) {
    const MouseButtonInfo press = MousePressInfo(button), release = MouseReleaseInfo(button);
    EXPECT_EQ(press.buttons, 2) << button;
    EXPECT_EQ(press.count, 0) << button;
    EXPECT_EQ(press.x, 0) << button;
    EXPECT_EQ(release.buttons, 2) << button;
    EXPECT_EQ(release.count, 0) << button;
  }
}

TEST_F(Mouse, APollSeesTheButtonsDownAndThoseClickedSinceTheLastPoll) {
  struct Case {
    int down;
    int presses[3];  // left, right, middle
    int heldOrPressed, heldElsePressed;
  };
  // Left, right and middle are the bits 1, 2 and 4. heldOrPressed joins the buttons down with
  // those clicked; heldElsePressed uses the clicks only if none is down. With left held and right
  // clicked the results are 1 | 2 = 3 and 1. Two left presses still give the single bit 1, and
  // leftPresses holds the 2.
  const Case cases[] = {
      {0, {0, 0, 0}, 0, 0}, {0, {2, 0, 0}, 1, 1},  // a double click delivered at once
      {0, {1, 1, 0}, 3, 3}, {0, {0, 0, 1}, 4, 4},
      {2, {0, 0, 0}, 2, 2}, {1, {0, 1, 0}, 3, 1},  // held left wins over a right click
      {4, {1, 0, 0}, 5, 4},
  };
  platform::MouseState& m = platform::mouse();
  for (const Case& c : cases) {
    m.buttons = uint16_t(c.down);
    for (int b = 0; b < 3; ++b) m.log[b].presses = uint16_t(c.presses[b]);
    const ButtonPoll poll = PollMouseButtons();
    EXPECT_EQ(poll.heldOrPressed(), c.heldOrPressed) << c.down << " " << c.presses[0];
    EXPECT_EQ(poll.heldElsePressed(), c.heldElsePressed) << c.down << " " << c.presses[0];
    EXPECT_EQ(poll.leftPresses, c.presses[0]);
    // A click is seen by one poll only, while a button still down is reported again.
    const ButtonPoll again = PollMouseButtons();  // the presses were taken
    EXPECT_EQ(again.heldOrPressed(), c.down);
    EXPECT_EQ(again.heldElsePressed(), c.down);
    EXPECT_EQ(again.leftPresses, 0);
  }
}

TEST_F(Mouse, RangesLimitThePositionAndMayBeGivenEitherWayRound) {
  MouseRangeX(0, 639);
  // The limits are swapped into order, so 199 and 0 mean 0 to 199, and the move to (1000, -5)
  // stops at (639, 0).
  MouseRangeY(199, 0);
  const platform::MouseState& m = platform::mouse();
  EXPECT_EQ(m.minY, 0);
  EXPECT_EQ(m.maxY, 199);
  MouseMoveTo(1000, -5);
  MousePointer p = MouseStatus();
  EXPECT_EQ(p.buttons, 0);
  EXPECT_EQ(p.x, 639);
  EXPECT_EQ(p.y, 0);
  MouseMoveTo(320, 96);
  // Narrowing the range moves the pointer at once, from 320 to the new lower limit 400, and leaves
  // y alone.
  MouseRangeX(400, 500);
  p = MouseStatus();
  EXPECT_EQ(p.x, 400);
  EXPECT_EQ(p.y, 96);
}

TEST_F(Mouse, ShowAndHideKeepTheDriversCounter) {
  EXPECT_EQ(MouseReset(), 3);
  const platform::MouseState& m = platform::mouse();
  EXPECT_LE(m.visible, 0);
  MouseShow();
  EXPECT_GT(m.visible, 0);
  // A second show does not add up, so one hide is enough after it, whereas hides do add up. In
  // steps of one the counter goes 0, 1, 1, 0, -1, 0, 1 through this test, and the pointer is
  // visible only above 0.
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
}  // namespace screen
