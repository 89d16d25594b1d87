#include "mapdeck/core/chart_view.h"

#include <cmath>

namespace mapdeck {

void startView(ChartView& view, float latitude, float longitude) {
  view.viewLat = static_cast<int>(std::trunc(static_cast<double>(latitude) + 0.5 - 1));
  view.viewLon = static_cast<int>(std::trunc(static_cast<double>(longitude) + 0.5 - 1));
}

void setViewBounds(ChartView& view) {
  view.latMin = view.viewLat - 0.15;
  view.latMax = view.viewLat + 2.1;
  view.lonMin = view.viewLon - 0.45;
  view.lonMax = view.viewLon + 2.45;
}

void setZoomBounds(ChartView& view, int yRef, int xRef, int latRef, int lonRef) {
  view.latMax = yRef / 400.0 + latRef;
  view.latMin = latRef - (480 - yRef) / 400.0;
  view.lonMax = xRef / 400.0 + lonRef;
  view.lonMin = lonRef - (640 - xRef) / 400.0;
}

bool withinLatitudes(const ChartView& view, float latitude) {
  return latitude >= static_cast<float>(view.latMin) && latitude <= static_cast<float>(view.latMax);
}

bool withinLongitudes(const ChartView& view, float longitude) {
  return longitude >= static_cast<float>(view.lonMin) &&
         longitude <= static_cast<float>(view.lonMax);
}

int wholePixel(double v) {
  // Far below the pixel step of a position given to 4 decimals (0.02 pixels at 200 a
  // degree), far above the rounding of the sums.
  constexpr double kSnap = 1e-6;
  // Points far off the screen (airway ends, damaged files) stay far off, within an int.
  constexpr double kFar = 1e6;
  v = std::fmax(-kFar, std::fmin(kFar, v));
  const double nearest = std::nearbyint(v);
  return static_cast<int>(std::fabs(v - nearest) < kSnap ? nearest : std::trunc(v));
}

platform::graphics::Point toScreen(const ChartView& view, float latitude, float longitude) {
  const double lat = latitude, lon = longitude;
  if (view.zoomed)
    return {wholePixel((view.lonMax - lon) * 400), wholePixel((view.latMax - lat) * 400)};
  return {wholePixel((view.viewLon + 2.6 - lon) * 200),
          wholePixel((view.viewLat + 2.2 - lat) * 200)};
}

}  // namespace mapdeck
