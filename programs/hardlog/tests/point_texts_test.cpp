/*
 * Checks, by exact string, the texts that a waypoint, an origin and a destination give for the
 * printed log, then the degrees-and-minutes conversion by itself. The points are fixtures with a
 * field changed or are filled in by hand, and blanks count in the comparison because the texts are
 * laid out for fixed columns.
 */
#include "hardlog/point_texts.h"

#include <gtest/gtest.h>

#include "tests/support/plan_fixtures.h"

namespace hardlog {
namespace {

using common::Endpoint;
using common::Waypoint;
using common::WaypointForm;

TEST(PrintedPointTexts, NavaidWithItsPosition) {
  Waypoint vor = laxVortac();
  vor.frequencyText = "116.85";  // the text is shown as read, not the number
  PointTexts printed = waypointTexts(vor);
  EXPECT_EQ(printed.label, "LOS ANGELES, CA");
  EXPECT_EQ(printed.subLabel, "VORTAC-H   VAR: 15W");
  EXPECT_EQ(printed.identText, "LAX  ");
  EXPECT_EQ(printed.freqText, "116.85");
  EXPECT_EQ(printed.latText, " 33 56.0");  // 33 deg 55 min 59 s
  EXPECT_EQ(printed.lonText, "118 25.9");
}

TEST(PrintedPointTexts, IntersectionWithItsPosition) {
  Waypoint fix;
  fix.form = WaypointForm::Intersection;
  fix.ident = "JAMES";
  fix.fixType = "R ";
  fix.description = "PDZ R032/18";
  fix.latitude = 34.5f;
  fix.longitude = 117.25f;
  PointTexts printed = waypointTexts(fix);
  EXPECT_EQ(printed.label, "JAMES (RPRTING PNT)");
  EXPECT_EQ(printed.subLabel, "PDZ R032/18              ");
  // The label already carries the name of an intersection, so its ident column holds a single
  // blank.
  EXPECT_EQ(printed.identText, " ");
  EXPECT_EQ(printed.latText, " 34 30.0");
  EXPECT_EQ(printed.lonText, "117 15.0");
}

TEST(PrintedPointTexts, OriginAndDestinationWidths) {
  Endpoint airport = klaxAirport();
  airport.ctaf = 122.95f;  // not 122.9, which is another channel
  EXPECT_EQ(originTexts(airport).subLabel, "LOS ANGELES CA");
  EXPECT_EQ(originTexts(airport).label.size(), 25u);
  EXPECT_EQ(destinationTexts(airport).label.size(), 27u);
  EXPECT_EQ(originTexts(airport).freqText, "122.95");
  EXPECT_EQ(originTexts(airport).latText, "");

  airport.city = "SAN FRANCISCO BAY AREA CITY";  // cut to 22, or 23 in the wider column
  EXPECT_EQ(originTexts(airport).subLabel, "SAN FRANCISCO BAY AREA CA");
  // The 23rd character of the city is the blank before "CITY"; it survives the cut and the
  // separating blank follows it, hence two blanks before the state.
  EXPECT_EQ(destinationTexts(airport).subLabel, "SAN FRANCISCO BAY AREA  CA");
}

TEST(PrintedPointTexts, MinutesThatRoundToSixtyCarryIntoTheDegrees) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {71.9994f, " 72 00.0"},  // ORW: 71 deg 59 min 57 s
      {71.9990f, " 71 59.9"},  // 59 min 56 s stays
      {33.9331f, " 33 56.0"},  // 55 min 59 s: only whole degrees carry
      {118.432f, "118 25.9"}, {-71.9994f, "-72 00.0"}, {0.9999f, "  1 00.0"}, {45.0f, " 45 00.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(degreesMinutes(c.value), c.text);
  }
}

}  // namespace
}  // namespace hardlog
