#include "platform/graphics/terminal/picture_fit.h"

#include <algorithm>

#include "platform/graphics/graphics.h"

namespace platform::graphics {

namespace {
// Larger pictures cost more to send at every change than they give on the screen.
constexpr long long kMaxScale = 2;
}  // namespace

PictureSize fitPicture(int cellWidth, int cellHeight, int rows, int cols) {
  if (cellWidth <= 0 || cellHeight <= 0 || rows < 2 || cols < 1) return {kWidth, kHeight};
  const long long roomW = (long long)cellWidth * cols;
  const long long roomH = (long long)cellHeight * (rows - 1);
  const long long whole = std::min({roomW / kWidth, roomH / kHeight, kMaxScale});
  if (whole >= 1) return {int(whole * kWidth), int(whole * kHeight)};
  // Shrunk: the width that fits, unless the height is what limits it.
  long long w = roomW, h = roomW * kHeight / kWidth;
  if (h > roomH) {
    h = roomH;
    w = roomH * kWidth / kHeight;
  }
  return {int(std::max(1LL, w)), int(std::max(1LL, h))};
}

MouseScale pictureMouseScale(PictureSize picture) {
  return {kWidth, std::max(1, picture.width), kHeight, std::max(1, picture.height)};
}

MouseScale cellMouseScale(PictureSize picture, int cellWidth, int cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0) return {};
  return {kWidth * cellWidth, std::max(1, picture.width), kHeight * cellHeight,
          std::max(1, picture.height)};
}

}  // namespace platform::graphics
