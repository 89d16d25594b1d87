/*
 * Checks the texts that the log's cells show for a point: label, second label, ident and
 * frequency. Waypoints and endpoints are turned into texts one by one, and logPointTexts then does
 * so for a whole plan, led by the number of points in the log. The expected strings include their
 * padding, so a change of width fails here too.
 */
#include "logcalc/point_texts.h"

#include <gtest/gtest.h>

#include "tests/support/plan_fixtures.h"

namespace logcalc {
namespace {

using common::Endpoint;
using common::Waypoint;
using common::WaypointForm;

TEST(PointTexts, IntersectionKinds) {
  Waypoint fix;
  fix.form = WaypointForm::Intersection;
  fix.ident = "JAMES";
  fix.description = "PDZ R032/18";
  // Both characters of the type count: "T " is a turning point and "TF" an approach fix. An
  // unknown or empty type falls back to INTERSXTION.
  struct Case {
    const char* type;
    const char* kind;
  } kinds[] = {{"C ", "(COORDN  FIX)"}, {"R ", "(RPRTING PNT)"}, {"TF", "(APPRCH  FIX)"},
               {"T ", "(TURNING PNT)"}, {"W ", "(IA WAYPOINT)"}, {"X ", "(AIRWAY XING)"},
               {"Q ", "(INTERSXTION)"}, {"", "(INTERSXTION)"}};
  for (const Case& c : kinds) {
    fix.fixType = c.type;
    EXPECT_EQ(waypointTexts(fix).label, std::string("JAMES ") + c.kind);
  }
  PointTexts fixTexts = waypointTexts(fix);
  EXPECT_EQ(fixTexts.subLabel, "PDZ R032/18             ");
  // An intersection has no ident or frequency cell of its own, so both are a single blank and its
  // ident stands in the label.
  EXPECT_EQ(fixTexts.identText, " ");
  EXPECT_EQ(fixTexts.freqText, " ");
}

TEST(PointTexts, NavaidAndAirport) {
  Waypoint vor = laxVortac();
  vor.frequencyText = "116.85";  // the text is shown as read, not the number
  PointTexts screen = waypointTexts(vor);
  EXPECT_EQ(screen.label, "LOS ANGELES       , CA");
  EXPECT_EQ(screen.subLabel, "VORTAC-H");
  EXPECT_EQ(screen.identText, "LAX  ");
  EXPECT_EQ(screen.freqText, "116.85");

  Endpoint airport = klaxAirport();
  airport.ctaf = 122.95f;  // not 122.9, which is another channel
  EXPECT_EQ(endpointTexts(airport).label, "LOS ANGELES INTL               ");
  EXPECT_EQ(endpointTexts(airport).subLabel, "LOS ANGELES               ");
  EXPECT_EQ(endpointTexts(airport).identText, "KLAX ");
  EXPECT_EQ(endpointTexts(airport).freqText, "122.95");
}

// The log's points are the origin, the waypoints the engine kept and the destination.
TEST(PointTexts, OnePerPointOfTheLog) {
  common::PlanFiles plan;
  plan.origin.ident = "KLAX";
  plan.destination.ident = "KSFO";
  for (const char* ident : {"LAX", "PDZ", "TRM"}) {
    Waypoint w;
    w.ident = ident;
    plan.waypoints.push_back(w);
  }
  common::NavLog log;
  log.points.resize(4);  // as if only the first two waypoints were kept
  std::vector<PointTexts> texts = logPointTexts(plan, log);
  // Four points leave room for two waypoints between the ends. TRM is dropped, and the last text
  // is the destination's, not the third waypoint's.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].identText, "KLAX ");
  EXPECT_EQ(texts[1].identText, "LAX  ");
  EXPECT_EQ(texts[2].identText, "PDZ  ");
  EXPECT_EQ(texts[3].identText, "KSFO ");
}

}  // namespace
}  // namespace logcalc
