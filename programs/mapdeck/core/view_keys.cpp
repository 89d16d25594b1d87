/*
 * Turns direction keys into moves of the view's reference degrees, and a pixel of the normal view
 * into the reference point for zooming. Both work on whole degrees, with longitude counted
 * westward.
 */
#include "mapdeck/core/view_keys.h"

#include <cmath>

#include "platform/base/pc_keys.h"

namespace mapdeck {

namespace {
struct Step {
  std::uint8_t scan;
  int lat, lon;
};
namespace scan = platform::key::scan;
constexpr Step kSteps[] = {
    {scan::kUp, 1, 0},   {scan::kDown, -1, 0}, {scan::kLeft, 0, 1}, {scan::kRight, 0, -1},
    {scan::kHome, 1, 1}, {scan::kPgUp, 1, -1}, {scan::kEnd, -1, 1}, {scan::kPgDn, -1, -1},
};

int wrap(int v, int first, int last) {
  // The overshoot is dropped, not carried round: 49 and 50 both give 24.
  if (v > last) return first;
  if (v < first) return last;
  return v;
}
}  // namespace

bool moveView(ChartView& view, std::uint8_t scanCode, bool shifted) {
  for (const Step& s : kSteps) {
    if (s.scan != scanCode) continue;
    const int by = shifted ? 2 : 1;
    view.viewLat = wrap(view.viewLat + s.lat * by, kViewLatFirst, kViewLatLast);
    view.viewLon = wrap(view.viewLon + s.lon * by, kViewLonFirst, kViewLonLast);
    return true;
  }
  return false;
}

ZoomReference zoomReference(const ChartView& view, int x, int y) {
  // Narrowing to float affects the result: 75.6 becomes 75.5999985, and the reference pixel 159
  // instead of 160.
  const float latC = static_cast<float>(view.viewLat - y / 200.0 + 2.2);
  const float lonC = static_cast<float>(view.viewLon - x / 200.0 + 2.6);
  ZoomReference r;
  // Adding a half and truncating rounds to the nearest degree for positive values.
  r.latRef = static_cast<int>(std::trunc(latC + 0.5));
  r.lonRef = static_cast<int>(std::trunc(lonC + 0.5));
  r.xRef = wholePixel((static_cast<double>(lonC) - r.lonRef) * 400 + 320);
  r.yRef = wholePixel((static_cast<double>(latC) - r.latRef) * 400 + 240);
  return r;
}

}  // namespace mapdeck
