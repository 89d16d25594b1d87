#include "mapdeck/core/pointed_navaid.h"

#include <cstdlib>

namespace mapdeck {

namespace {
constexpr int kReach = 2;
}  // namespace

const OnScreenPoint* navaidUnderPointer(const OnScreenNavaids& navaids, int x, int y) {
  for (int i = 0; i < navaids.count; ++i) {
    const OnScreenPoint& n = navaids.entries[i];
    // In 64 bits: a point off in a damaged file may lie far from any pointer.
    if (std::llabs(static_cast<long long>(n.x) - x) <= kReach &&
        std::llabs(static_cast<long long>(n.y) - y) <= kReach)
      return &n;
  }
  return nullptr;
}

}  // namespace mapdeck
