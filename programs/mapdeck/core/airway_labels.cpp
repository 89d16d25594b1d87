/*
 * Finds places for airway labels: labelPositions proposes one per leg between navaids that starts
 * near the screen, and AirwayLabels::place shifts repeats of the same place.
 */
#include "mapdeck/core/airway_labels.h"

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
constexpr int kNavaidIdentLength = 3;
// Far below any screen, far from overflowing: the shift of a place labelled without end.
constexpr int kMaxShift = 1 << 20;

bool nearScreen(const AirwayPoint& p) {
  return p.x >= -200 && p.x < 840 && p.y >= -200 && p.y < 680;
}
}  // namespace

std::vector<gfx::Point> labelPositions(const std::vector<AirwayPoint>& points) {
  std::vector<gfx::Point> labels;
  const std::size_t n = points.size();
  for (std::size_t j = 0; j + 1 < n; ++j) {
    if (!nearScreen(points[j])) continue;
    if (j != 0 && points[j].identLength != kNavaidIdentLength) continue;
    // A leg runs past intersections to the next navaid or the last point. From 0 to 3 the label
    // goes on point (0 + 3) / 2 = 1; between neighbours it goes midway.
    std::size_t k = j + 1;
    while (k < n - 1 && points[k].identLength != kNavaidIdentLength) ++k;
    if (k == j + 1)
      labels.push_back({(points[j].x + points[k].x) / 2, (points[j].y + points[k].y) / 2});
    else
      labels.push_back({points[(j + k) / 2].x, points[(j + k) / 2].y});
  }
  return labels;
}

gfx::Point AirwayLabels::place(gfx::Point nominal) {
  gfx::Point at = nominal;
  for (int i = 0; i < count_; ++i) {
    Entry& e = entries_[i];
    if (e.nominal.x != nominal.x || e.nominal.y != nominal.y) continue;
    // The first entry of a place holds its running shift, so the third label there is moved by two
    // steps.
    if (e.shift < kMaxShift) e.shift += kStackStep;
    at.y += e.shift;
    break;
  }
  // Once the table is full, new places are not remembered and labels repeated there are not
  // shifted.
  if (count_ < kCapacity) entries_[count_++] = {nominal, 0};
  return at;
}

}  // namespace mapdeck
