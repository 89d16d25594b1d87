/*
 * Checks how the plan's ends and its route points are scanned from text lines, without any file:
 * linesOf turns a literal into the line source that both readers pull from. The ends take four
 * lines, two for each airport, and fail as a whole when one is missing or damaged. The route
 * points instead stop at the first line that does not scan and keep those before it.
 */
#include "common/plan/route_positions.h"

#include <gtest/gtest.h>

#include <string_view>

namespace common {
namespace {

// The lines of a text as a file hands them: without the LF, a CR before it kept.
NextLine linesOf(std::string_view text) {
  // mutable, because the closure's own view shrinks with each call. The view points into a
  // literal, which outlives the reader.
  return [text](std::string& line) mutable {
    if (text.empty()) return false;
    const std::size_t end = text.find('\n');
    line = std::string(text.substr(0, end));
    // Without a last LF, end is npos and end + 1 would wrap to 0: nothing would be removed and the
    // same line would come again forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return true;
  };
}

TEST(RoutePoints, TakesIdentAndPositionOfTheEndsAndWaypoints) {
  const std::optional<PlanEnds> ends = readPlanEnds(
      linesOf("KSFO SAN FRANCISCO INTL                     SAN FRANCISCO              CA\r\n"
              "KSFO OAK  37.6190 122.3750  14    13 118.85\r\n"
              "KLAX LOS ANGELES INTL                       LOS ANGELES                CA\r\n"
              "KLAX HHR  33.9425 118.4081  12   125 133.90\r\n"));
  ASSERT_TRUE(ends);
  EXPECT_EQ(ends->origin.ident, "KSFO");
  EXPECT_FLOAT_EQ(ends->origin.longitude, 122.375f);
  EXPECT_EQ(ends->destination.ident, "KLAX");
  EXPECT_FLOAT_EQ(ends->destination.latitude, 33.9425f);

  const std::vector<RoutePoint> points = readRoutePoints(
      linesOf("SJC   37.3747 121.9447 Y 114.10 SAN JOSE            CA VORTAC H  15\r\n"
              "ARCHI 36.2000 120.1000 Y RP REPORTING POINT\r\n"
              "BAD   xx\r\n"
              "LAX   33.9 118.4 Y\r\n"),
      149);
  ASSERT_EQ(points.size(), 2u) << "a line that does not scan ends the list";
  EXPECT_EQ(points[1].ident, "ARCHI");
  EXPECT_FLOAT_EQ(points[1].longitude, 120.1f);
}

TEST(RoutePoints, WordsEndAtAnyWhiteSpaceAndTheListAtMaxPoints) {
  // A CR right after the longitude, tabs, a vertical tab and a form feed all part words.
  const std::vector<RoutePoint> points =
      readRoutePoints(linesOf("SJC\t37.5\t121.25\r\nOAK \v37.75\f122.5\r\nSFO 37.6 122.4\n"), 2);
  ASSERT_EQ(points.size(), 2u) << "no more than maxPoints";
  EXPECT_FLOAT_EQ(points[0].longitude, 121.25f);
  EXPECT_EQ(points[1].ident, "OAK");
  EXPECT_FLOAT_EQ(points[1].latitude, 37.75f);
  EXPECT_FLOAT_EQ(points[1].longitude, 122.5f);
}

TEST(RoutePoints, AShortOrDamagedEndpointFileDrawsNoRoute) {
  // Nothing at all, a fourth line missing, and a last longitude that is no number: a good origin
  // alone is not enough.
  for (const char* text : {"", "KSFO x\r\nKSFO OAK 37 122 1 1 1\r\nKLAX\r\n",
                           "a\nKSFO OAK 37 122\nb\nKLAX HHR 33 zz\n"}) {
    EXPECT_FALSE(readPlanEnds(linesOf(text))) << text;
  }
}

}  // namespace
}  // namespace common
