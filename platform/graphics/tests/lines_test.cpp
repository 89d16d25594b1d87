#include <gtest/gtest.h>

#include "platform/graphics/frame_buffer.h"

namespace platform::graphics {
namespace {

TEST(Lines, BothEndPointsAreDrawn) {
  FrameBuffer fb;
  fb.line(3, 4, 10, 7);
  EXPECT_EQ(fb.pixel(3, 4), 15);
  EXPECT_EQ(fb.pixel(10, 7), 15);
}

}  // namespace
}  // namespace platform::graphics
