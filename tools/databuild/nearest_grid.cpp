#include "tools/databuild/nearest_grid.h"

#include <algorithm>
#include <numbers>

namespace databuild {

NearestGrid::NearestGrid(const std::vector<LatLon>& positions) : positions_(positions) {
  bool first = true;
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    const LatLon& p = positions_[i];
    if (!std::isfinite(p.lat) || !std::isfinite(p.lon) || std::fabs(p.lat) > 90 ||
        std::fabs(p.lon) > 360)
      continue;
    long r = cellOf(p.lat), c = cellOf(p.lon);
    cells_[key(r, c)].push_back(i);
    if (first) {
      minRow_ = maxRow_ = r;
      minCol_ = maxCol_ = c;
      first = false;
    }
    minRow_ = std::min(minRow_, r), maxRow_ = std::max(maxRow_, r);
    minCol_ = std::min(minCol_, c), maxCol_ = std::max(maxCol_, c);
  }
}

std::vector<NearestGrid::Hit> NearestGrid::nearest(
    LatLon at, std::size_t count, double maxNm,
    const std::function<bool(std::size_t)>& accept) const {
  std::vector<Hit> hits;
  if (count == 0 || cells_.empty() || !std::isfinite(at.lat) || !std::isfinite(at.lon) ||
      std::fabs(at.lat) > 90 || std::fabs(at.lon) > 360)
    return hits;
  const long row = cellOf(at.lat), col = cellOf(at.lon);
  // Points in ring k+1 lie at least k cells away; a cell's east-west width shrinks with the
  // cosine of the latitude, so the bound uses the smallest width the grid can hold.
  double maxAbsLat = std::max({std::fabs(at.lat), std::fabs(minRow_ * kCellDegrees),
                               std::fabs((maxRow_ + 1) * kCellDegrees)});
  const double minCos = std::max(0.01, std::cos(std::min(89.0, maxAbsLat) * std::numbers::pi / 180.0));
  const double ringNm = kCellDegrees * 60.0 * minCos;
  const long maxRing = std::max({row - minRow_, maxRow_ - row, col - minCol_, maxCol_ - col}) + 1;
  auto better = [](const Hit& a, const Hit& b) {
    return a.distanceNm < b.distanceNm || (a.distanceNm == b.distanceNm && a.index < b.index);
  };
  for (long ring = 0; ring <= maxRing; ++ring) {
    if (hits.size() == count && hits.back().distanceNm < (ring - 1) * ringNm) break;
    if ((ring - 1) * ringNm > maxNm) break;
    for (long r = row - ring; r <= row + ring; ++r) {
      if (r < minRow_ || r > maxRow_) continue;
      for (long c = col - ring; c <= col + ring; ++c) {
        if (r != row - ring && r != row + ring && c != col - ring && c != col + ring) continue;
        if (c < minCol_ || c > maxCol_) continue;
        auto it = cells_.find(key(r, c));
        if (it == cells_.end()) continue;
        for (std::size_t i : it->second) {
          double d = distanceNm(at, positions_[i]);
          if (d > maxNm) continue;
          if (accept && !accept(i)) continue;
          Hit h{i, d};
          if (hits.size() == count && !better(h, hits.back())) continue;
          auto pos = std::lower_bound(hits.begin(), hits.end(), h, better);
          hits.insert(pos, h);
          if (hits.size() > count) hits.pop_back();
        }
      }
    }
  }
  return hits;
}

}  // namespace databuild
