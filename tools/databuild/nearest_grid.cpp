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
    cells_[key(r, c)].push_back({p.lat, p.lon, i});
    if (first) {
      minRow_ = maxRow_ = r;
      minCol_ = maxCol_ = c;
      first = false;
    }
    minRow_ = std::min(minRow_, r), maxRow_ = std::max(maxRow_, r);
    minCol_ = std::min(minCol_, c), maxCol_ = std::max(maxCol_, c);
  }
}

std::vector<NearestGrid::Hit> NearestGrid::nearest(LatLon at, std::size_t count, double maxNm,
                                                   const std::function<bool(std::size_t)>& accept,
                                                   bool exact) const {
  std::vector<Hit> hits;
  if (count == 0 || cells_.empty() || !std::isfinite(at.lat) || !std::isfinite(at.lon) ||
      std::fabs(at.lat) > 90 || std::fabs(at.lon) > 360)
    return hits;
  const long row = cellOf(at.lat), col = cellOf(at.lon);
  const long maxRing = std::max({row - minRow_, maxRow_ - row, col - minCol_, maxCol_ - col}) + 1;
  auto better = [](const Hit& a, const Hit& b) {
    return a.distanceNm < b.distanceNm || (a.distanceNm == b.distanceNm && a.index < b.index);
  };
  const double cosAt = std::max(0.01, std::cos(at.lat * std::numbers::pi / 180.0));
  auto consider = [&](const Point& p) {
    double dy = p.lat - at.lat, dx = (p.lon - at.lon) * cosAt;
    double d = 60.0 * std::sqrt(dx * dx + dy * dy);
    if (d > maxNm) return;
    Hit h{p.index, d};
    if (hits.size() == count && !better(h, hits.back())) return;
    if (accept && !accept(p.index)) return;
    hits.insert(std::lower_bound(hits.begin(), hits.end(), h, better), h);
    if (hits.size() > count) hits.pop_back();
  };
  for (long ring = 0; ring <= maxRing; ++ring) {
    if (ring > 0) {
      // Every point of this ring lies outside the box of the rings before it: no nearer than
      // that box's nearest side.
      double south = at.lat - (row - ring + 1) * kCellDegrees,
             north = (row + ring) * kCellDegrees - at.lat;
      double west = at.lon - (col - ring + 1) * kCellDegrees,
             east = (col + ring) * kCellDegrees - at.lon;
      double bound = 60.0 * std::min(std::min(south, north), std::min(west, east) * cosAt);
      if (hits.size() == count && hits.back().distanceNm < bound) break;
      if (bound > maxNm) break;
    }
    if (8 * static_cast<std::size_t>(ring) > cells_.size()) {
      // Far from every point of a sparse grid the rings hold more cells than the grid has:
      // every point once is cheaper.
      hits.clear();
      for (const auto& [cellKey, points] : cells_)
        for (const Point& p : points) consider(p);
      break;
    }
    for (long r = row - ring; r <= row + ring; ++r) {
      if (r < minRow_ || r > maxRow_) continue;
      const bool edgeRow = r == row - ring || r == row + ring;
      for (long c = col - ring; c <= col + ring; c += edgeRow ? 1 : 2 * ring) {
        if (c < minCol_ || c > maxCol_) continue;
        auto it = cells_.find(key(r, c));
        if (it == cells_.end()) continue;
        for (const Point& p : it->second) consider(p);
      }
    }
  }
  if (exact) {
    for (Hit& h : hits) h.distanceNm = distanceNm(at, positions_[h.index]);
    std::sort(hits.begin(), hits.end(), better);
  }
  return hits;
}

}  // namespace databuild
