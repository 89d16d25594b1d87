#pragma once
// How a terminal mouse report's position becomes driver units: x = col * mulX / divX,
// y = row * mulY / divY. Cell reports give 8 units a cell; while a picture covers the
// terminal the reports are in the terminal's pixels and the scale makes them pixels of
// the picture.
#include <algorithm>
#include <cstdint>

namespace platform {

struct MouseScale {
  int mulX = 8, divX = 1, mulY = 8, divY = 1;

  int x(int col) const { return scaled(col, mulX, divX); }
  int y(int row) const { return scaled(row, mulY, divY); }

 private:
  static int scaled(int v, int mul, int div) {
    if (div <= 0) return 0;
    return int(std::clamp<int64_t>(int64_t(v) * mul / div, INT16_MIN, INT16_MAX));
  }
};

}  // namespace platform
