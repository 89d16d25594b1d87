// The navaid box's lines and its place away from the pointer.
#include <gtest/gtest.h>

#include "mapdeck/core/navaid_box_text.h"

namespace mapdeck {
namespace {

TEST(NavaidBoxText, FourLinesOfTheRecord) {
  aerodata::NavaidRecord n;
  n.ident = "OAK";
  n.name = "OAKLAND            ";
  n.state = "CA";
  n.navClass = 'H';
  n.navType = "VORTAC";
  n.magVar = -17;
  n.latitude = 37.7258f;
  n.longitude = 122.2236f;
  n.frequency = 116.8f;
  n.elevation = 13;
  const auto lines = navaidBoxLines(n);
  EXPECT_EQ(lines[0], "IDENT: OAK  FREQ: 116.80 CLASS: H");
  // The name's trailing padding is kept in the line.
  EXPECT_EQ(lines[1], "NAME: OAKLAND             CA");
  // Minutes and seconds are truncated: 0.7258 degrees is 43.548 minutes, and 0.548 minutes is
  // 32.88 seconds, shown as 32.
  EXPECT_EQ(lines[2], "LOC: 37-43-32N 122-13-24W");
  // A negative variation is shown as east.
  EXPECT_EQ(lines[3], "ELE: 13 MAGVAR: 17E  TYPE: VORTAC");
}

TEST(NavaidBoxText, TheBoxAvoidsThePointersHalf) {
  EXPECT_EQ(navaidBoxTop(0), 250);
  // Row 240 still counts as the upper half, so the box goes below.
  EXPECT_EQ(navaidBoxTop(240), 250);
  EXPECT_EQ(navaidBoxTop(241), 10);
  EXPECT_EQ(navaidBoxTop(479), 10);
}

}  // namespace
}  // namespace mapdeck
