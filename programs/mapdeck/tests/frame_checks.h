#pragma once
// Pixel checks of the chart's pictures, with the expected pixels computed here from the
// projection's formulas, independently of the program.
#include <string>

#include "mapdeck/tests/chart_frames.h"

namespace mapdeck::testing {

struct Pixel {
  int x, y;
};

// The normal projection: 200 pixels a degree from (viewLat + 2.2, viewLon + 2.6). 200 times
// a float is exact in long double, so the floor is the formula's exact value.
Pixel normalPixel(int viewLat, int viewLon, float lat, float lon);
// The zoom projection, 400 pixels a degree, the reference (latRef, lonRef) at (xRef, yRef).
Pixel zoomPixel(int xRef, int yRef, int latRef, int lonRef, float lat, float lon);

// An airport's 3 x 3 outline in its colour.
void expectAirport(const Frame& f, Pixel p, int colour, const std::string& what);
// No white outline there.
void expectNoAirport(const Frame& f, Pixel p, const std::string& what);
// The navaid's small circle, its filled foot, its big circle and the end of its north tick.
void expectNavaid(const Frame& f, Pixel p, int magVar, const std::string& what);

int countColour(const Frame& f, int x1, int y1, int x2, int y2, int colour);

}  // namespace mapdeck::testing
