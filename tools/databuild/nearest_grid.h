#pragma once
// Nearest-point queries over many positions (airports, VORs, navaids): a grid of cells of
// kCellDegrees, searched ring by ring outwards until no nearer point can remain. Candidates
// are ranked by the flat-earth distance at the query's latitude (no trigonometry per
// candidate); the hits returned carry their great-circle distance.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "tools/databuild/geo.h"

namespace databuild {

class NearestGrid {
 public:
  static constexpr double kCellDegrees = 0.25;

  // Indexes positions[i] as point i.
  explicit NearestGrid(const std::vector<LatLon>& positions);

  struct Hit {
    std::size_t index = 0;
    double distanceNm = 0;
  };
  // Up to count nearest points within maxNm that accept(index) lets through, nearest first
  // (ties by index). Without exact, distances stay the flat-earth ranking values.
  std::vector<Hit> nearest(LatLon at, std::size_t count, double maxNm,
                           const std::function<bool(std::size_t)>& accept = {},
                           bool exact = true) const;

 private:
  static std::int64_t key(long row, long col) {
    return (static_cast<std::int64_t>(row) << 32) ^ (col & 0xffffffff);
  }
  static long cellOf(double degrees) {
    return static_cast<long>(std::floor(degrees / kCellDegrees));
  }

  struct Point {
    double lat, lon;
    std::size_t index;
  };
  std::vector<LatLon> positions_;
  std::unordered_map<std::int64_t, std::vector<Point>> cells_;
  long minRow_ = 0, maxRow_ = -1, minCol_ = 0, maxCol_ = -1;
};

}  // namespace databuild
