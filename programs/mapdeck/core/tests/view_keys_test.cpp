/*
 * Checks the direction keys, the reference point for zooming and the airport filters. moveView
 * changes the view's reference degrees in place and reports whether the key was one of its own.
 * zoomReference leaves the view as it is and returns a whole-degree point with its pixel.
 */
#include "mapdeck/core/view_keys.h"

#include <gtest/gtest.h>

#include "mapdeck/core/chart_state.h"
#include "platform/base/pc_keys.h"

namespace mapdeck {
namespace {

namespace scan = platform::key::scan;

TEST(MoveView, StepsAndWrapsTheReferences) {
  struct Case {
    int lat, lon;
    std::uint8_t key;
    bool shifted;
    int wantLat, wantLon;
  };
  // Left raises the longitude because it is counted in degrees west. A move past an edge lands on
  // the opposite edge whatever the overshoot: 47 + 2 = 49 gives 24, and so does 48 + 1. Home and
  // the other corner keys wrap each axis by itself.
  const Case cases[] = {
      {40, 100, scan::kUp, false, 41, 100},   {40, 100, scan::kDown, false, 39, 100},
      {40, 100, scan::kLeft, false, 40, 101}, {40, 100, scan::kRight, false, 40, 99},
      {40, 100, scan::kHome, false, 41, 101}, {40, 100, scan::kPgUp, false, 41, 99},
      {40, 100, scan::kEnd, false, 39, 101},  {40, 100, scan::kPgDn, false, 39, 99},
      {40, 100, scan::kPgDn, true, 38, 98},   {40, 100, scan::kLeft, true, 40, 102},
      {48, 100, scan::kUp, false, 24, 100},   {47, 100, scan::kUp, true, 24, 100},
      {25, 100, scan::kDown, true, 48, 100},  {24, 100, scan::kDown, false, 48, 100},
      {40, 123, scan::kLeft, false, 40, 67},  {40, 122, scan::kLeft, true, 40, 67},
      {40, 67, scan::kRight, false, 40, 123}, {40, 68, scan::kRight, true, 40, 123},
      {48, 123, scan::kHome, false, 24, 67},  {24, 67, scan::kPgDn, true, 48, 123},
  };
  for (const Case& c : cases) {
    ChartView view;
    view.viewLat = c.lat;
    view.viewLon = c.lon;
    EXPECT_TRUE(moveView(view, c.key, c.shifted));
    EXPECT_EQ(view.viewLat, c.wantLat)
        << c.lat << "," << c.lon << " key " << int(c.key) << " shifted " << c.shifted;
    EXPECT_EQ(view.viewLon, c.wantLon)
        << c.lat << "," << c.lon << " key " << int(c.key) << " shifted " << c.shifted;
  }
}

TEST(MoveView, OtherKeysLeaveTheViewAlone) {
  // Shift is held throughout, so a double step for an unknown key would show up.
  for (std::uint8_t key : {scan::kIns, scan::kEsc, scan::kF1, scan::kCentre, std::uint8_t{0}}) {
    ChartView view;
    view.viewLat = 40;
    view.viewLon = 100;
    EXPECT_FALSE(moveView(view, key, true));
    EXPECT_EQ(view.viewLat, 40);
    EXPECT_EQ(view.viewLon, 100);
  }
}

TEST(ZoomReference, NearestWholeDegreeAndItsPixel) {
  ChartView view;
  view.viewLat = 40;
  view.viewLon = 73;
  // The pixel lies at 40 - 1.45 + 2.2 = 40.75 north and 73 - 1.35 + 2.6 = 74.25 west, nearest to
  // 41 and 74. At 400 pixels to a degree the reference goes to 0.25 * 400 + 320 = 420 and -0.25 *
  // 400 + 240 = 140.
  const ZoomReference r = zoomReference(view, 270, 290);
  EXPECT_EQ(r.latRef, 41);
  EXPECT_EQ(r.lonRef, 74);
  EXPECT_EQ(r.xRef, 420);
  EXPECT_EQ(r.yRef, 140);
  // 42.2 N 75.6 W, kept as 32-bit reals: 75.6 is 75.5999985, a pixel short of 160.
  const ZoomReference corner = zoomReference(view, 0, 0);
  EXPECT_EQ(corner.latRef, 42);
  EXPECT_EQ(corner.lonRef, 76);
  EXPECT_EQ(corner.xRef, 159);
  // 42.2 as a float is slightly above 42.2, so truncation leaves 0.2 * 400 + 240 at 320, where x
  // lost a pixel.
  EXPECT_EQ(corner.yRef, 320);
}

TEST(Filters, RunwayThresholdsAndOwnership) {
  EXPECT_FALSE(runwayFilterHides(0, 0));
  // The limit itself passes: filter 1 hides runways below 2000 and filter 4 those below 5000,
  // while filter 0 hides none.
  EXPECT_TRUE(runwayFilterHides(1, 1999));
  EXPECT_FALSE(runwayFilterHides(1, 2000));
  EXPECT_TRUE(runwayFilterHides(4, 4999));
  EXPECT_FALSE(runwayFilterHides(4, 5000));
  // The flag selects which kind is shown: false hides nonzero values, true hides zero.
  EXPECT_FALSE(ownershipHides(false, 0));
  EXPECT_TRUE(ownershipHides(false, 3));
  EXPECT_TRUE(ownershipHides(true, 0));
  EXPECT_FALSE(ownershipHides(true, 1));
}

}  // namespace
}  // namespace mapdeck
