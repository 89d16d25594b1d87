#pragma once
// The frames sixel-probe shows: frame n has a band of colour n % 16 and a cross at (100, 50).
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.h"

namespace platform::graphics {

inline std::vector<uint8_t> probeFrame(int n) {
  std::vector<uint8_t> f(size_t(kWidth) * kHeight, 1);
  for (int y = 200; y < 260; ++y)
    for (int x = 0; x < kWidth; ++x) f[size_t(y * kWidth + x)] = uint8_t(n % 16);
  for (int i = 0; i < kWidth; ++i) f[size_t(50 * kWidth + i)] = 14;
  for (int i = 0; i < kHeight; ++i) f[size_t(i * kWidth + 100)] = 14;
  return f;
}

}  // namespace platform::graphics
