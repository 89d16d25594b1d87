#pragma once
// Pixel sets of a frame buffer, for comparing drawings with hand-made tables.
#include <set>
#include <utility>

#include "platform/graphics/frame_buffer.h"

namespace platform::graphics {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the screen in the colour.
inline PixelSet pixelsOf(const FrameBuffer& fb, int colour) {
  PixelSet set;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (fb.pixel(x, y) == colour) set.insert({x, y});
  return set;
}

}  // namespace platform::graphics
