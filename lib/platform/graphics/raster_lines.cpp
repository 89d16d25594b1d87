// Lines, circles, rectangles and outlines.
#include <cstdlib>

#include "platform/graphics/frame_buffer.h"

namespace platform::graphics {

namespace {
constexpr uint16_t kDottedPattern = 0xCCCC;

// The library took 16-bit coordinates; beyond them a line would run for ever.
bool drawable(int v) { return v >= INT16_MIN && v <= INT16_MAX; }
}  // namespace

// Integer error stepping that covers all directions without division. From (0,0) to (4,2) it plots
// (0,0), (1,1), (2,1), (3,2), (4,2).
void FrameBuffer::line(int x1, int y1, int x2, int y2) {
  if (!drawable(x1) || !drawable(y1) || !drawable(x2) || !drawable(y2)) return;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  // The pattern runs along the line from its first point, most significant bit first.
  for (unsigned step = 0;; ++step) {
    // The pattern's bits run 1100, so steps 0 and 1 are drawn and 2 and 3 skipped.
    if (lineStyle_ == LineStyle::Solid || (kDottedPattern >> (15 - step % 16)) & 1)
      plot(x1, y1, colour_);
    // Tested after plotting, so the last point is included and a line of zero length can draw one
    // pixel.
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    // Both tests use the e2 taken before either update, so one step may move diagonally.
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void FrameBuffer::lineTo(int x, int y) {
  line(position_.x, position_.y, x, y);
  // The position moves even when line refuses the coordinates.
  position_ = {x, y};
}

void FrameBuffer::circle(int cx, int cy, int radius) {
  if (radius < 0 || !drawable(cx) || !drawable(cy) || !drawable(radius)) return;
  int x = 0, y = radius, d = 1 - radius;
  while (x <= y) {
    const int eighths[8][2] = {{x, y},  {y, x},  {-x, y},  {-y, x},
                               {x, -y}, {y, -x}, {-x, -y}, {-y, -x}};
    for (const auto& p : eighths) plot(cx + p[0], cy + p[1], colour_);
    // The sign of d decides whether y drops: radius 2 plots (0,2), then (1,2), and stops.
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

void FrameBuffer::rectangle(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
}

// Leaves the outline open; fillPolygon adds the closing edge itself.
void FrameBuffer::drawPolygon(std::span<const Point> points) {
  for (size_t i = 1; i < points.size(); ++i)
    line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

}  // namespace platform::graphics
