// The drawing library's session over a target: what it shows and when, leaving and
// returning, the mouse in pixels. A recording target stands in for the window here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display/display.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/target.h"
#include "screen/mouse.h"
#include "tests/support/scratch_dir.h"

using screen::MousePointer, screen::MouseStatus, screen::MouseMoveTo, screen::MouseRangeY;

namespace platform::graphics {
namespace {

struct Record {
  int shows = 0, waits = 0, hides = 0, unhides = 0, pointer = 0;
  uint8_t lastShownCentre = 0;
};
Record gRecord;

class RecordingTarget : public Target {
 public:
  bool open(std::string&) override { return true; }
  void show(std::span<const uint8_t> frame) override {
    ++gRecord.shows;
    gRecord.lastShownCentre = frame[size_t(kHeight / 2) * kWidth + kWidth / 2];
  }
  void waiting() override { ++gRecord.waits; }
  void hide() override { ++gRecord.hides; }
  void unhide() override { ++gRecord.unhides; }
  void pointerChanged() override { ++gRecord.pointer; }
  void close() override {}
};

// This test program's window: the recording target.
std::unique_ptr<Target> makeRecordingTarget() { return std::make_unique<RecordingTarget>(); }

TEST(GraphicsSession, ShowsOnlyChangedPicturesAndKeepsTheTextMouseAside) {
  ScratchDir dir;
  ScratchDir::write("platform.cfg", "graphics = window\n");
  registerTarget(LinkedTarget::Window, makeRecordingTarget);
  displayReset();
  MouseRangeY(0, 199);
  MouseMoveTo(80, 40);
  const int pointerBefore = gRecord.pointer;

  ASSERT_TRUE(startGraphics()) << lastError();
  EXPECT_TRUE(graphicsOn());
  EXPECT_EQ(mouse().maxX, 639);
  EXPECT_EQ(mouse().maxY, 479);
  EXPECT_EQ(gRecord.pointer, pointerBefore);  // text-mode moves do not reach it

  idleWait(1);  // the first wait shows the cleared screen
  EXPECT_EQ(gRecord.shows, 1);
  EXPECT_EQ(gRecord.waits, 1);
  idleWait(1);  // nothing changed: nothing shown
  EXPECT_EQ(gRecord.shows, 1);
  EXPECT_EQ(gRecord.waits, 2);
  setColour(14);
  line(0, 240, 639, 240);
  idleWait(1);
  EXPECT_EQ(gRecord.shows, 2);
  EXPECT_EQ(gRecord.lastShownCentre, 14);

  MouseMoveTo(600, 400);  // the window follows the program's pointer moves
  EXPECT_EQ(gRecord.pointer, pointerBefore + 1);
  const MousePointer pointer = MouseStatus();
  EXPECT_EQ(pointer.x, 600);
  EXPECT_EQ(pointer.y, 400);

  leaveGraphics();
  EXPECT_FALSE(graphicsOn());
  EXPECT_EQ(gRecord.hides, 1);
  EXPECT_EQ(mouse().maxY, 199);  // the text screen's mouse as it was
  EXPECT_EQ(mouse().x, 80);
  EXPECT_EQ(mouse().y, 40);
  idleWait(1);
  EXPECT_EQ(gRecord.shows, 2);  // hidden: nothing shown

  returnToGraphics();
  EXPECT_EQ(gRecord.unhides, 1);
  EXPECT_EQ(pixel(320, 240), 0);  // returning clears the screen
  idleWait(1);
  EXPECT_EQ(gRecord.shows, 3);
  EXPECT_EQ(gRecord.lastShownCentre, 0);
  leaveGraphics();
}

}  // namespace
}  // namespace platform::graphics
