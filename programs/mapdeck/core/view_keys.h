#pragma once
// The eight direction keys of the main loop, by scan code, and the zoom view's reference.
#include <cstdint>
#include <optional>

#include "mapdeck/core/chart_view.h"

namespace mapdeck {

// The reference limits: a move past an edge lands on the opposite edge.
inline constexpr int kViewLatFirst = 24, kViewLatLast = 48;
inline constexpr int kViewLonFirst = 67, kViewLonLast = 123;

// Moves the view by one degree (two when shifted) for a direction key, then wraps the
// references; false, view unchanged, for any other scan code.
bool moveView(ChartView& view, std::uint8_t scanCode, bool shifted);

// zoomAt's reference: the whole-degree point nearest the normal view's pixel, and the
// pixel that point gets when the pixel's position lands on the screen centre.
struct ZoomReference {
  int latRef = 0, lonRef = 0;
  int xRef = 0, yRef = 0;
};
ZoomReference zoomReference(const ChartView& view, int x, int y);

}  // namespace mapdeck
