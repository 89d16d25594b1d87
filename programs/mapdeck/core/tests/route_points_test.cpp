/*
 * Checks the reading of a route's two endpoints and of its waypoints. The endpoints are all or
 * nothing, while the waypoint list keeps what it read before the first line that does not scan.
 */
#include "mapdeck/core/route_points.h"

#include <gtest/gtest.h>

namespace mapdeck {
namespace {

TEST(RoutePoints, TakesIdentAndPositionOfTheEndsAndWaypoints) {
  const aerodata::MemorySource origdest(
      "KSFO SAN FRANCISCO INTL                     SAN FRANCISCO              CA\r\n"
      "KSFO OAK  37.6190 122.3750  14    13 118.85\r\n"
      "KLAX LOS ANGELES INTL                       LOS ANGELES                CA\r\n"
      "KLAX HHR  33.9425 118.4081  12   125 133.90\r\n");
  const std::optional<PlanEnds> ends = readPlanEnds(origdest);
  ASSERT_TRUE(ends);
  EXPECT_EQ(ends->origin.ident, "KSFO");
  // The position comes from the second line of each airport's pair; the first holds names.
  EXPECT_FLOAT_EQ(ends->origin.longitude, 122.375f);
  EXPECT_EQ(ends->destination.ident, "KLAX");
  EXPECT_FLOAT_EQ(ends->destination.latitude, 33.9425f);

  const aerodata::MemorySource route(
      "SJC   37.3747 121.9447 Y 114.10 SAN JOSE            CA VORTAC H  15\r\n"
      "ARCHI 36.2000 120.1000 Y RP REPORTING POINT\r\n"
      "BAD   xx\r\n"
      "LAX   33.9 118.4 Y\r\n");
  const std::vector<RoutePoint> points = readRoutePoints(route, 149);
  // LAX is well formed but follows BAD, so it is not reached.
  ASSERT_EQ(points.size(), 2u) << "a line that does not scan ends the list";
  EXPECT_EQ(points[1].ident, "ARCHI");
  EXPECT_FLOAT_EQ(points[1].longitude, 120.1f);
}

TEST(RoutePoints, AShortOrDamagedEndpointFileDrawsNoRoute) {
  // In turn: no data, a destination without its second line, and a destination longitude that is
  // no number. A valid origin alone is not enough.
  for (const char* text : {"", "KSFO x\r\nKSFO OAK 37 122 1 1 1\r\nKLAX\r\n",
                           "a\nKSFO OAK 37 122\nb\nKLAX HHR 33 zz\n"}) {
    const aerodata::MemorySource bytes(text);
    EXPECT_FALSE(readPlanEnds(bytes)) << text;
  }
}

}  // namespace
}  // namespace mapdeck
