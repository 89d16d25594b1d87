/*
 * Holds the picture as one byte a pixel, row after row, and does the clipped writes, clears and
 * rectangle copies on it. Drawing coordinates get the viewport's corner added and are then checked
 * against the screen, while pixel() and saveImage() take screen coordinates directly. Writes set
 * changed_, which tells the owner that the picture must be shown again.
 */
#include "platform/graphics/frame_buffer.h"

#include <algorithm>
#include <utility>

namespace platform::graphics {

namespace {
bool onScreen(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
}  // namespace

FrameBuffer::FrameBuffer() : pixels_(size_t(kWidth) * kHeight, 0) {}

void FrameBuffer::clearScreen() {
  std::fill(pixels_.begin(), pixels_.end(), uint8_t(0));
  viewport_ = Viewport{};
  position_ = {0, 0};
  changed_ = true;
}

// The corners may come in either order and are clamped to the screen, so the stored viewport is
// ordered and holds at least one pixel. Other methods index pixels_ by it without checking again.
// A corner at x = -10 becomes 0, which also moves the origin there.
void FrameBuffer::setViewport(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  viewport_ = Viewport{std::clamp(x1, 0, kWidth - 1), std::clamp(y1, 0, kHeight - 1),
                       std::clamp(x2, 0, kWidth - 1), std::clamp(y2, 0, kHeight - 1), clip};
  position_ = {0, 0};
}

// Clears the rectangle whether or not the viewport clips. Both edges belong to it, hence the + 1
// in the count.
void FrameBuffer::clearViewport() {
  for (int y = viewport_.y1; y <= viewport_.y2; ++y)
    std::fill_n(pixels_.begin() + y * kWidth + viewport_.x1, viewport_.x2 - viewport_.x1 + 1,
                uint8_t(0));
  position_ = {0, 0};
  changed_ = true;
}

// With clipping off a point may lie outside the viewport, but never outside the screen, as that
// would index past pixels_.
bool FrameBuffer::inViewport(int screenX, int screenY) const {
  if (!onScreen(screenX, screenY)) return false;
  return !viewport_.clip || (screenX >= viewport_.x1 && screenX <= viewport_.x2 &&
                             screenY >= viewport_.y1 && screenY <= viewport_.y2);
}

void FrameBuffer::plot(int x, int y, uint8_t colour) {
  // Far-off coordinates must not overflow on the way to the screen.
  if (x < -kWidth || x > 2 * kWidth || y < -kHeight || y > 2 * kHeight) return;
  const int sx = viewport_.x1 + x, sy = viewport_.y1 + y;
  if (!inViewport(sx, sy)) return;
  pixels_[size_t(sy) * kWidth + sx] = colour;
  changed_ = true;
}

uint8_t FrameBuffer::pixel(int screenX, int screenY) const {
  return onScreen(screenX, screenY) ? pixels_[size_t(screenY) * kWidth + screenX] : 0;
}

Image FrameBuffer::saveImage(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Wider than the screen cannot be meant; keep the copy within bounds.
  x1 = std::max(x1, -kWidth), y1 = std::max(y1, -kHeight);
  x2 = std::min(x2, 2 * kWidth), y2 = std::min(y2, 2 * kHeight);
  Image image{x2 - x1 + 1, y2 - y1 + 1, {}};
  image.pixels.assign(size_t(image.width) * image.height, 0);
  // Only the part on the screen is copied; the rest stays 0. For x1 = -5 and x2 = 4 the image is
  // 10 wide, from is 0 and to is 4, so 5 pixels go to columns 5 to 9.
  const int from = std::max(x1, 0), to = std::min(x2, kWidth - 1);
  for (int y = std::max(y1, 0); y <= std::min(y2, kHeight - 1) && from <= to; ++y)
    std::copy_n(pixels_.begin() + y * kWidth + from, to - from + 1,
                image.pixels.begin() + size_t(y - y1) * image.width + (from - x1));
  return image;
}

// An image whose pixel count does not match its size is ignored, since the copy would read past
// its end. The copy is cut at the screen's edges only, not at the viewport's, even when the
// viewport clips.
void FrameBuffer::restoreImage(int x, int y, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != size_t(image.width) * image.height)
    return;
  if (x < -kWidth || x > kWidth || y < -kHeight || y > kHeight) return;
  const int left = viewport_.x1 + x, top = viewport_.y1 + y;
  // The image's columns and rows that land on the screen.
  const int firstCol = std::max(0, -left), lastCol = std::min(image.width, kWidth - left) - 1;
  // With 30 columns, left = -10 gives columns 10 to 29, and left = 630 gives columns 0 to 9. An
  // image wholly off the screen gives last < first, and nothing is copied.
  const int firstRow = std::max(0, -top), lastRow = std::min(image.height, kHeight - top) - 1;
  for (int row = firstRow; row <= lastRow && firstCol <= lastCol; ++row)
    std::copy_n(image.pixels.begin() + size_t(row) * image.width + firstCol, lastCol - firstCol + 1,
                pixels_.begin() + (top + row) * kWidth + left + firstCol);
  changed_ = true;
}

}  // namespace platform::graphics
