// Where an airway's labels go and how labels on one place stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdeck/core/airway_labels.h"
#include "mapdeck/core/pointed_navaid.h"

namespace mapdeck {
namespace {

namespace gfx = platform::graphics;

// Points 10 pixels apart along x at y 100; 'N' a navaid (3-character ident), 'I' an
// intersection (5).
std::vector<AirwayPoint> airway(const char* kinds) {
  // Point i lies at x = 100 + 10 * i, so an expected label can be read back as an index: 120 is
  // point 2, and 105 is halfway between points 0 and 1.
  std::vector<AirwayPoint> points;
  for (int i = 0; kinds[i]; ++i) points.push_back({100 + 10 * i, 100, kinds[i] == 'N' ? 3 : 5});
  return points;
}

std::vector<int> xs(const std::vector<gfx::Point>& labels) {
  std::vector<int> out;
  for (const gfx::Point& p : labels) {
    // The y check sits here because all test airways run along y 100, which leaves the tables
    // below to compare x alone.
    EXPECT_EQ(p.y, 100);
    out.push_back(p.x);
  }
  return out;
}

// A stretch from point j to point k is labelled at point (j + k) / 2 in whole numbers: "NIIIN"
// gives (0 + 4) / 2 = 2, so x 120. A stretch of one segment has no point between its ends and
// takes the pixel midpoint, (100 + 110) / 2 = 105.
TEST(AirwayLabelPositions, OnePerStretchFromTheStartOrANavaid) {
  const struct {
    const char* kinds;
    std::vector<int> expected;
    const char* why;
  } cases[] = {
      {"NN", {105}, "a single segment: its midpoint"},
      {"NININ", {110, 130}, "stretches of two segments: their middle point"},
      {"NIIIN", {120}, "a stretch of four segments: point j + 2"},
      {"IIN",
       {110},
       "the first point always starts a stretch; the second, an intersection, does not"},
      {"NIII", {110}, "no navaid after: the stretch runs to the last point, (0 + 3) / 2"},
      {"NNN", {105, 115}, "each navaid starts a stretch; the last point starts none"},
      {"N", {}, "a single point has no segment"},
      {"", {}, "no points"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(xs(labelPositions(airway(c.kinds))), c.expected) << c.kinds << ": " << c.why;
}

TEST(AirwayLabelPositions, StretchesStartingFarOffTheScreenGetNone) {
  const struct {
    int x, y;
    bool labelled;
  } cases[] = {{-200, 100, true}, {-201, 100, false}, {839, 100, true}, {840, 100, false},
               {100, -200, true}, {100, -201, false}, {100, 679, true}, {100, 680, false}};
  // The second point is fixed on the screen, so only the start of the stretch decides. Starts from
  // -200 to 839 in x and from -200 to 679 in y are labelled, both ends included.
  for (const auto& c : cases) {
    const std::vector<AirwayPoint> points = {{c.x, c.y, 3}, {300, 300, 3}};
    EXPECT_EQ(labelPositions(points).size(), c.labelled ? 1u : 0u) << c.x << "," << c.y;
  }
}

TEST(AirwayLabelPositions, MidpointsHalveTowardZero) {
  const std::vector<AirwayPoint> points = {{-5, -7, 3}, {2, 2, 3}};
  const auto labels = labelPositions(points);
  ASSERT_EQ(labels.size(), 1u);
  // (-5 + 2) / 2 is -1.5 and (-7 + 2) / 2 is -2.5; rounding down would give -2 and -3 instead.
  EXPECT_EQ(labels[0].x, -1);
  EXPECT_EQ(labels[0].y, -2);
}

TEST(AirwayLabelList, LabelsOnOnePlaceStackTwelvePixelsApart) {
  AirwayLabels labels;
  EXPECT_EQ(labels.place({50, 60}).y, 60);
  EXPECT_EQ(labels.place({50, 60}).y, 72);
  EXPECT_EQ(labels.place({51, 60}).y, 60) << "another place";
  // The match is on the place asked for, not on the shifted result, and need not be the latest
  // entry: the third label at (50, 60) gets 60 + 2 * 12 = 84 although (51, 60) came between.
  EXPECT_EQ(labels.place({50, 60}).y, 84);
  EXPECT_EQ(labels.count(), 4);
  labels.clear();
  EXPECT_EQ(labels.place({50, 60}).y, 60) << "a new drawing starts unshifted";
}

TEST(AirwayLabelList, AFullListStopsGrowingButLabelsStillStack) {
  AirwayLabels labels;
  // Each label has its own x, so every call takes up a new entry and the list is exactly full
  // afterwards.
  for (int i = 0; i < AirwayLabels::kCapacity; ++i) labels.place({i, 0});
  EXPECT_EQ(labels.count(), AirwayLabels::kCapacity);
  EXPECT_EQ(labels.place({1000, 5}).y, 5);
  EXPECT_EQ(labels.place({1000, 5}).y, 5) << "not listed: nothing to stack on";
  EXPECT_EQ(labels.place({3, 0}).y, 12) << "a listed place still stacks";
  EXPECT_EQ(labels.count(), AirwayLabels::kCapacity);
  // At twelve pixels each, a million more labels would come to a shift of 12 million. The check
  // asks only for a positive result, not for a particular shift.
  for (int i = 0; i < 1000000; ++i) labels.place({3, 0});
  EXPECT_GT(labels.place({3, 0}).y, 0) << "the shift never overflows";
}

TEST(NavaidUnderPointer, WithinTwoPixelsOnBothAxesTheFirstWins) {
  OnScreenNavaids list;
  // The reach of AAA and BBB overlaps for x from 100 to 102, where AAA wins because it was added
  // first. At 103 AAA is three pixels away and only BBB is left.
  list.add("AAA", {100, 100});
  list.add("BBB", {102, 100});
  // Seen from the last case's pointer this entry is 4,000,000,000 away on each axis, more than a
  // 32-bit int holds, so a plain int subtraction would overflow.
  list.add("FAR", {-2000000000, 2000000000});
  const struct {
    int x, y;
    std::string expected;  // "": none
  } cases[] = {{100, 100, "AAA"}, {98, 102, "AAA"},  {102, 98, "AAA"},
               {103, 100, "BBB"}, {104, 102, "BBB"}, {105, 100, ""},
               {100, 103, ""},    {97, 100, ""},     {2000000000, -2000000000, ""}};
  for (const auto& c : cases) {
    const OnScreenPoint* found = navaidUnderPointer(list, c.x, c.y);
    EXPECT_EQ(found ? found->ident : "", c.expected) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace mapdeck
