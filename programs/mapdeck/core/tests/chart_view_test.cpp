/*
 * Checks the path from a position to a pixel: startView picks the reference degrees, setViewBounds
 * or setZoomBounds derives the limits from them, and toScreen projects. The normal view has 200
 * pixels to a degree, the zoomed one 400. Longitudes are degrees west, so x falls as longitude
 * grows.
 */
#include "mapdeck/core/chart_view.h"

#include <gtest/gtest.h>

namespace mapdeck {
namespace {

TEST(ChartView, StartViewAndBoundsAroundAnAirport) {
  ChartView view;
  // 40.75 rounds to 41 and 74.25 to 74, and one degree comes off each. The pixel follows as x =
  // 520 - 200 * 1.25 = 270 and y = 440 - 200 * 0.75 = 290.
  startView(view, 40.75f, 74.25f);
  EXPECT_EQ(view.viewLat, 40);
  EXPECT_EQ(view.viewLon, 73);
  setViewBounds(view);
  EXPECT_NEAR(view.latMin, 39.85, 1e-9);
  EXPECT_NEAR(view.latMax, 42.1, 1e-9);
  EXPECT_NEAR(view.lonMin, 72.55, 1e-9);
  EXPECT_NEAR(view.lonMax, 75.45, 1e-9);
  const platform::graphics::Point p = toScreen(view, 40.75f, 74.25f);
  EXPECT_EQ(p.x, 270);
  EXPECT_EQ(p.y, 290);
}

TEST(ChartView, StartViewTakesTheNearestWholeDegreeMinusOne) {
  struct Case {
    float lat, lon;
    int viewLat, viewLon;
  };
  for (const Case& c :
       {Case{40.49f, 74.5f, 39, 74}, Case{40.5f, 74.49f, 40, 73}, Case{24.0f, 67.0f, 23, 66}}) {
    ChartView view;
    startView(view, c.lat, c.lon);
    EXPECT_EQ(view.viewLat, c.viewLat) << c.lat;
    EXPECT_EQ(view.viewLon, c.viewLon) << c.lon;
  }
}

TEST(ChartView, BoundsAreInclusive) {
  ChartView view;
  view.viewLat = 40;
  view.viewLon = 73;
  setViewBounds(view);
  EXPECT_TRUE(withinLatitudes(view, 42.1f));
  EXPECT_FALSE(withinLatitudes(view, 42.1001f));
  // As a float 39.85 is about 39.8499985, just below the double limit, so the limit has to be
  // narrowed to float before comparing or this edge would be refused.
  EXPECT_TRUE(withinLatitudes(view, 39.85f));
  EXPECT_FALSE(withinLatitudes(view, 39.8499f));
  EXPECT_TRUE(withinLongitudes(view, 75.45f));
  EXPECT_FALSE(withinLongitudes(view, 75.4501f));
  EXPECT_TRUE(withinLongitudes(view, 72.55f));
  EXPECT_FALSE(withinLongitudes(view, 72.5499f));
}

TEST(ChartView, NormalProjectionPutsTheGridAtItsPixels) {
  ChartView view;
  view.viewLat = 30;
  view.viewLon = 90;
  for (int d = 0; d <= 2; ++d) {
    const platform::graphics::Point p =
        toScreen(view, static_cast<float>(30 + d), static_cast<float>(90 + d));
    EXPECT_EQ(p.x, 520 - 200 * d);
    EXPECT_EQ(p.y, 440 - 200 * d);
  }
}

TEST(ChartView, ZoomBoundsPutTheReferenceAtItsPixel) {
  ChartView view;
  view.zoomed = true;
  // The arguments are y, x, latitude, longitude. The centre is at 74 + (420 - 320) / 400 = 74.25
  // and 41 + (140 - 240) / 400 = 40.75, and the limits lie 0.8 and 0.6 degrees to either side.
  setZoomBounds(view, 140, 420, 41, 74);
  EXPECT_NEAR(view.latMax, 41.35, 1e-9);
  EXPECT_NEAR(view.latMin, 40.15, 1e-9);
  EXPECT_NEAR(view.lonMax, 75.05, 1e-9);
  EXPECT_NEAR(view.lonMin, 73.45, 1e-9);
  const platform::graphics::Point ref = toScreen(view, 41.0f, 74.0f);
  EXPECT_EQ(ref.x, 420);
  EXPECT_EQ(ref.y, 140);
  const platform::graphics::Point centre = toScreen(view, 40.75f, 74.25f);
  EXPECT_EQ(centre.x, 320);
  EXPECT_EQ(centre.y, 240);
}

TEST(ChartView, WholePixelTruncatesTowardZeroAndStaysInRange) {
  // A value short of a whole pixel by rounding error alone counts as that pixel, while 269.99 is
  // truncated.
  EXPECT_EQ(wholePixel(269.9999999999989), 270);
  EXPECT_EQ(wholePixel(269.99), 269);
  EXPECT_EQ(wholePixel(-3.7), -3);
  // Converting 1e300 straight to int is undefined behaviour in C++, hence a limit of a million
  // either way.
  EXPECT_EQ(wholePixel(1e300), 1000000);
  EXPECT_EQ(wholePixel(-1e300), -1000000);
}

}  // namespace
}  // namespace mapdeck
