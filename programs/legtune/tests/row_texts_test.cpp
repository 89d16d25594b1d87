// The row texts: every form puts the position and the wind in the same text columns, so a
// wind lands exactly on the direction and velocity fields of the screen.
#include "legtune/row_texts.h"

#include <gtest/gtest.h>

#include "tests/support/plan_fixtures.h"

using common::Waypoint;
using common::WaypointForm;
using legtune::airportRow;
using legtune::waypointRow;
using legtune::withWind;

namespace {

Waypoint navaid(const std::string& ident) {
  Waypoint w;
  w.ident = ident;
  w.latitude = 33.9331f;
  w.longitude = 118.432f;
  w.navType = "VOR   ";
  return w;
}

Waypoint intersection() {
  Waypoint w = navaid("DODGR");
  w.form = WaypointForm::Intersection;
  w.fixType = "X ";
  return w;
}

TEST(RowTexts, PositionAndWindStandInTheSameColumnsInEveryForm) {
  for (const std::string& row : {airportRow(klaxAirport()), waypointRow(navaid("LAX")),
                                 waypointRow(navaid("X")), waypointRow(intersection())}) {
    const std::string text = withWind(row, 5, 200);
    ASSERT_EQ(text.size(), 68u) << text;
    EXPECT_EQ(text.substr(51, 3), "  5") << text;
    EXPECT_EQ(text.substr(65, 3), "200") << text;
    EXPECT_NE(text.substr(20, 9).find('.'), std::string::npos) << text;
    EXPECT_NE(text.substr(32, 9).find('.'), std::string::npos) << text;
  }
}

TEST(RowTexts, EachFormNamesItsKind) {
  EXPECT_EQ(airportRow(klaxAirport()), "KLAX       AIRPORT    33.9425    118.4081");
  EXPECT_EQ(waypointRow(navaid("AB")), "AB         VOR        33.9331    118.4320");
  EXPECT_EQ(waypointRow(intersection()), "DODGR      INTX-X     33.9331    118.4320");
}

}  // namespace
