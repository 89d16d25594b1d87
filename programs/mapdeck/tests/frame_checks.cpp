/*
 * Turns chart positions into expected screen pixels and tests a captured frame around them. The
 * two projection functions give a pixel from latitude and longitude, and the expect helpers probe
 * fixed offsets from such a pixel, reporting through non-fatal expectations so that one run lists
 * every wrong pixel.
 */
#include "mapdeck/tests/frame_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mapdeck::testing {

Pixel normalPixel(int viewLat, int viewLon, float lat, float lon) {
  // Floor, unlike a cast alone, sends a point just left of or above the frame to -1 instead of 0.
  // With viewLat 37 and lat 38.5, y is 7400 + 440 - 7700 = 140.
  return {static_cast<int>(std::floor(viewLon * 200.0L + 520 - 200.0L * lon)),
          static_cast<int>(std::floor(viewLat * 200.0L + 440 - 200.0L * lat))};
}

Pixel zoomPixel(int xRef, int yRef, int latRef, int lonRef, float lat, float lon) {
  return {static_cast<int>(std::floor(xRef + 400.0L * lonRef - 400.0L * lon)),
          static_cast<int>(std::floor(yRef + 400.0L * latRef - 400.0L * lat))};
}

void expectAirport(const Frame& f, Pixel p, int colour, const std::string& what) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) {
        // The centre is left out, so its colour does not matter here.
        EXPECT_EQ(f.at(p.x + dx, p.y + dy), colour)
            << what << " at " << p.x + dx << "," << p.y + dy;
      }
}

void expectNoAirport(const Frame& f, Pixel p, const std::string& what) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      EXPECT_NE(f.at(p.x + dx, p.y + dy), 15) << what << " at " << p.x + dx << "," << p.y + dy;
}

void expectNavaid(const Frame& f, Pixel p, int magVar, const std::string& what) {
  EXPECT_EQ(f.at(p.x + 3, p.y), 12) << what;
  EXPECT_EQ(f.at(p.x - 3, p.y), 12) << what;
  EXPECT_EQ(f.at(p.x, p.y + 4), 12) << what << " foot";
  EXPECT_EQ(f.at(p.x + 20, p.y), 12) << what << " ring";
  EXPECT_EQ(f.at(p.x, p.y + 20), 12) << what << " ring";
  // Truncation keeps the offset symmetric for either sign: magVar 15 gives -5.18, so -5, and -15
  // gives 5.
  const int dx =
      static_cast<int>(std::trunc(-std::sin(magVar * 3.14159265358979323846 / 180) * 20));
  EXPECT_EQ(f.at(p.x + dx, p.y - 20), 12) << what << " tick";
}

int countColour(const Frame& f, int x1, int y1, int x2, int y2, int colour) {
  // Both corners are inside the counted rectangle.
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += f.at(x, y) == colour;
  return n;
}

}  // namespace mapdeck::testing
