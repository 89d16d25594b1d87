// Filled polygons and flood fill.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/frame_buffer.h"

namespace platform::graphics {

void FrameBuffer::fillSpan(int y, int x1, int x2) {
  for (int x = x1; x <= x2; ++x) plot(x, y, fillColour_);
}

void FrameBuffer::fillPolygon(std::span<const Point> points) {
  if (points.empty()) return;
  for (const Point& p : points)
    if (p.x < INT16_MIN || p.x > INT16_MAX || p.y < INT16_MIN || p.y > INT16_MAX) return;
  auto [low, high] =
      std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
  // Only the rows that can reach the screen are scanned.
  const int top = std::max(low->y, -viewport_.y1),
            bottom = std::min(high->y, kHeight - 1 - viewport_.y1);
  std::vector<double> crossings;
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      // Each edge counts for the rows from its upper end up to, not including, its lower
      // end, so a vertex shared by two edges is crossed once.
      if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
      crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int x1 = int(std::ceil(crossings[i])), x2 = int(std::floor(crossings[i + 1]));
      fillSpan(y, std::max(x1, -viewport_.x1), std::min(x2, kWidth - 1 - viewport_.x1));
    }
  }
  drawPolygon(points);
  line(points.back().x, points.back().y, points.front().x, points.front().y);
}

void FrameBuffer::floodFill(int x, int y, int borderColour) {
  if (x < -kWidth || x > kWidth || y < -kHeight || y > kHeight) return;
  const int seedX = viewport_.x1 + x, seedY = viewport_.y1 + y;
  const uint8_t border = uint8_t(borderColour & 15);
  auto fillable = [&](int sx, int sy) { return inViewport(sx, sy) && pixel(sx, sy) != border; };
  if (!fillable(seedX, seedY)) return;
  // Visited marks, since the fill colour may be any colour but the border's.
  std::vector<bool> done(size_t(kWidth) * kHeight, false);
  auto open = [&](int sx, int sy) { return fillable(sx, sy) && !done[size_t(sy) * kWidth + sx]; };
  std::vector<Point> seeds{{seedX, seedY}};
  while (!seeds.empty()) {
    const Point s = seeds.back();
    seeds.pop_back();
    if (!open(s.x, s.y)) continue;
    int left = s.x, right = s.x;
    while (open(left - 1, s.y)) --left;
    while (open(right + 1, s.y)) ++right;
    for (int sx = left; sx <= right; ++sx) {
      done[size_t(s.y) * kWidth + sx] = true;
      pixels_[size_t(s.y) * kWidth + sx] = fillColour_;
    }
    // One seed for each run of open pixels above and below the span.
    for (int ny : {s.y - 1, s.y + 1})
      for (int sx = left; sx <= right; ++sx)
        if (open(sx, ny) && (sx == left || !open(sx - 1, ny))) seeds.push_back({sx, ny});
  }
  changed_ = true;
}

}  // namespace platform::graphics
