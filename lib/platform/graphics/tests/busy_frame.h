#pragma once
// A frame as busy as the densest chart: every colour, short runs, lines in all directions.
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.h"

namespace platform::graphics {

inline std::vector<uint8_t> busyFrame() {
  std::vector<uint8_t> f(size_t(kWidth) * kHeight, 0);
  uint32_t seed = 12345;
  auto rnd = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  // Grid, crossing lines and scattered symbols in all 16 colours.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (x % 40 == 0 || y % 40 == 0) f[size_t(y * kWidth + x)] = 8;
      if ((x + y) % 97 == 0 || (x - y + 1000) % 131 == 0) f[size_t(y * kWidth + x)] = 9;
    }
  for (int n = 0; n < 1500; ++n) {
    int cx = int(rnd() % kWidth), cy = int(rnd() % kHeight), c = int(rnd() % 15) + 1;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        int x = cx + dx, y = cy + dy;
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        if ((dx * dx + dy * dy) % 5 < 2) f[size_t(y * kWidth + x)] = uint8_t(c);
      }
  }
  return f;
}

}  // namespace platform::graphics
