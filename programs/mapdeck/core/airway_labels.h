#pragma once
// Where an airway's name labels go, and the list that stacks labels falling on one place.
#include <array>
#include <vector>

#include "platform/graphics/graphics.h"

namespace mapdeck {

// One point of an airway as drawn: its pixel and the length of its fix ident (3 a navaid).
struct AirwayPoint {
  int x = 0, y = 0;
  int identLength = 0;
};

// The nominal label positions of an airway: one per stretch that starts at its first point
// or at a navaid, within 200 pixels of the screen; placed at the middle point of the stretch
// up to the next navaid (or the last point), or at the segment's midpoint when the stretch
// is a single segment.
std::vector<platform::graphics::Point> labelPositions(const std::vector<AirwayPoint>& points);

// The labels placed in one drawing of a set of airways.
class AirwayLabels {
 public:
  static constexpr int kCapacity = 50;
  static constexpr int kStackStep = 12;

  void clear() { count_ = 0; }
  int count() const { return count_; }
  // The label's place for a nominal position: moved down 12 pixels more than the last label
  // placed there. The position is listed while the list has room; beyond that the label is
  // drawn where it falls, stacking on the listed ones only.
  platform::graphics::Point place(platform::graphics::Point nominal);

 private:
  struct Entry {
    platform::graphics::Point nominal;
    int shift = 0;
  };
  std::array<Entry, kCapacity> entries_{};
  int count_ = 0;
};

}  // namespace mapdeck
