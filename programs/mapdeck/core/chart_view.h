#pragma once
// The chart's view: its whole-degree reference, the bounds within which points are drawn,
// and the projection from degrees (north, west positive) to pixels.
#include <string>

#include "platform/graphics/graphics.h"

namespace mapdeck {

struct ChartView {
  int viewLat = 0,
      viewLon = 0;  // the normal view shows viewLat - 0.2 .. + 2.2, viewLon - 0.6 .. + 2.6
  double latMin = 0, latMax = 0, lonMin = 0, lonMax = 0;
  bool zoomed = false;       // the zoom view is drawn: its projection
  std::string pointerIdent;  // the pointer goes to this airport at the next drawing
};

// The nearest whole degree minus 1, so that the airport sits near the middle of the view.
void startView(ChartView& view, float latitude, float longitude);
void setViewBounds(ChartView& view);
// The zoom view, 400 pixels a degree, with pixel (xRef, yRef) on the whole-degree point
// (latRef, lonRef).
void setZoomBounds(ChartView& view, int yRef, int xRef, int latRef, int lonRef);

// Bounds are inclusive, compared at the precision of the files' positions.
bool withinLatitudes(const ChartView& view, float latitude);
bool withinLongitudes(const ChartView& view, float longitude);

// The pixel of a position, by the normal or the zoom projection.
platform::graphics::Point toScreen(const ChartView& view, float latitude, float longitude);

// The integer part of a pixel coordinate, toward zero. A value that is a whole pixel in
// decimal (1.35 degrees at 200 a degree) but lands a hair below it in binary counts as that
// pixel, not the one before.
int wholePixel(double v);

}  // namespace mapdeck
