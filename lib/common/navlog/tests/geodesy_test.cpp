#include "common/navlog/geodesy.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Distances as the log and the wind station search have always had them, to the last bit,
// for a pair of points taken in both orders. The offset in the formula makes the order
// count; the two forms of the cotangent step part in the last bit on some pairs.
struct DistanceCase {
  GeoPoint a, b;
  double timesReciprocalAB, timesReciprocalBA;
  double overTangentAB, overTangentBA;
};

TEST(GreatCircleDistance, EachFormAndOrderKeepsItsResults) {
  const DistanceCase cases[] = {
      {{35.0402, 106.6092},
       {39.8617, 104.6731},
       303.61034656292833,
       303.61051743018191,
       303.61034656292833,
       303.61051743018191},
      {{48.472, 84.865},
       {48.665, 83.684},
       48.298013722895703,
       48.297917084838033,
       48.298013722895703,
       48.297917084838026},
      {{28.531, 112.631},
       {29.325, 113.335},
       60.301399869768574,
       60.3017182488462,
       60.301399869768588,
       60.301718248846214},
      {{40, 100},
       {40, 99},
       45.962517466742192,
       45.96233361896838,
       45.962517466742192,
       45.96233361896838},
  };
  for (const DistanceCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.a.latitude << " " << c.a.longitude << " to " << c.b.latitude);
    EXPECT_EQ(greatCircleDistanceNm(c.a, c.b), c.timesReciprocalAB);
    EXPECT_EQ(greatCircleDistanceNm(c.b, c.a), c.timesReciprocalBA);
    EXPECT_EQ(greatCircleDistanceNm(c.a, c.b, Cotangent::OverTangent), c.overTangentAB);
    EXPECT_EQ(greatCircleDistanceNm(c.b, c.a, Cotangent::OverTangent), c.overTangentBA);
  }
}

TEST(TrueCourse, QuadrantsAndCardinalPoints) {
  struct Case {
    GeoPoint to;
    double distance;
    double course;
  } cases[] = {
      {{41, 100}, 60, 360},  // north
      {{39, 100}, 60, 180},  // south
      {{40, 99}, 46, 90},    // east (longitude is west positive)
      {{40, 101}, 46, 270},  // west
      {{40, 100}, 0, 0},     // no distance either way
      {{41, 99}, 60 * 1.4142135623730951, 45},
      {{39, 99}, 60 * 1.4142135623730951, 135},
      {{39, 101}, 60 * 1.4142135623730951, 225},
      {{41, 101}, 60 * 1.4142135623730951, 315},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(trueCourseDegrees({40, 100}, c.to, c.distance), c.course, 1e-6)
        << c.to.latitude << " " << c.to.longitude;
  }
}

}  // namespace
}  // namespace common
