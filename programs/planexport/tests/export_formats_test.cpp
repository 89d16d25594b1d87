// The rules of the two route files that no schema check sees on the standard plan: the
// Garmin texts and identifiers, the XML escaping, the coordinates' digits, the waypoint
// kinds and the one table entry per place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planexport/export_points.h"
#include "planexport/garmin_fpl.h"
#include "planexport/gpx_file.h"
#include "planexport/xml_text.h"
#include "tests/support/case_names.h"

using planexport::degreesText;
using planexport::ExportPoint;
using planexport::navaidKind;
using planexport::PointKind;
using planexport::xmlText;
using planexport::fpl::formatGarminFpl;
using planexport::fpl::garminIdentifier;
using planexport::fpl::garminText;
using planexport::fpl::typeWord;

namespace {

struct TextCase {
  const char* text;
  const char* garmin;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class GarminText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GarminText, KeepsOnlyWhatTheRouteNameAndCommentAllow) {
  EXPECT_EQ(garminText(GetParam().text), GetParam().garmin);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GarminText,
    ::testing::Values(TextCase{"KSFO TO KLAX", "KSFO TO KLAX"},
                      TextCase{"ksfo to klax", "KSFO TO KLAX"},
                      TextCase{"OSI R141/13", "OSI R141/13"},
                      TextCase{"O'HARE-INTL.", "O HARE INTL"}, TextCase{"  A & B  <C>  ", "A B C"},
                      TextCase{"TAB\tAND\r\nLINE", "TAB AND LINE"},
                      TextCase{"CAF\x82 AU LAIT", "CAF AU LAIT"},
                      // 25 exactly stays whole; longer is cut at a word's end.
                      TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
                      TextCase{"SAN FRANCISCO INTERNATIONAL", "SAN FRANCISCO"},
                      TextCase{"METROPOLITAN OAKLAND INTL", "METROPOLITAN OAKLAND INTL"},
                      TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ12", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
                      TextCase{"WORD ABCDEFGHIJKLMNOPQRSTUVWXYZ", "WORD ABCDEFGHIJKLMNOPQRST"},
                      TextCase{"&&&", ""}),
    namedAsPrinted);

TEST(GarminIdentifier, TakesOneToTwelveLettersAndDigitsUpperCased) {
  struct {
    const char* ident;
    bool taken;
    const char* identifier;
  } cases[] = {
      {"KSFO", true, "KSFO"},       {"sfo", true, "SFO"},
      {"0Q5", true, "0Q5"},         {"ABCDEFGHIJKL", true, "ABCDEFGHIJKL"},
      {"ABCDEFGHIJKLM", false, ""}, {"", false, ""},
      {"K-SF", false, ""},          {"SF O", false, ""},
      {"K<1", false, ""},
  };
  for (const auto& c : cases) {
    std::string identifier;
    EXPECT_EQ(garminIdentifier(c.ident, identifier), c.taken) << c.ident;
    if (c.taken) {
      EXPECT_EQ(identifier, c.identifier);
    }
  }
}

TEST(XmlText, EscapesMarkupBlanksControlsAndSpellsCodePage437InUtf8) {
  struct {
    const char* text;
    const char* xml;
  } cases[] = {
      {"A&B", "A&amp;B"},
      {"<rtept>", "&lt;rtept&gt;"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"O'HARE", "O&apos;HARE"},
      {"&amp;", "&amp;amp;"},
      {"A\x01"
       "B\nC\tD",
       "A B C D"},
      {"\x82t\xE9", "\xC3\xA9t\xCE\x98"},  // e acute and theta of code page 437
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(xmlText(c.text), c.xml) << c.text;
}

TEST(DegreesText, GivesTheWorkFileDigitsToSixDecimalsWithoutExponentOrLoss) {
  EXPECT_EQ(degreesText(37.6188f), "37.618800");
  EXPECT_EQ(degreesText(-122.3754f), "-122.375400");
  EXPECT_EQ(degreesText(0.0001f), "0.000100");
  EXPECT_EQ(degreesText(0.0f), "0.000000");
  EXPECT_EQ(degreesText(-180.0f), "-180.000000");
  // More digits than six stay: the value is never rounded.
  EXPECT_EQ(degreesText(0.00000125f), "0.00000125");
}

TEST(WaypointKinds, NavaidTypesGiveTheSchemaWords) {
  struct {
    const char* navType;
    const char* word;
  } cases[] = {{"VOR", "VOR"},    {"VORDME", "VOR"},          {"VORTAC", "VOR"},    {"NDB", "NDB"},
               {"NDBDME", "NDB"}, {"TACAN", "USER WAYPOINT"}, {"", "USER WAYPOINT"}};
  for (const auto& c : cases) EXPECT_EQ(typeWord(navaidKind(c.navType)), c.word) << c.navType;
  EXPECT_EQ(typeWord(PointKind::Airport), "AIRPORT");
  EXPECT_EQ(typeWord(PointKind::Intersection), "INT");
}

ExportPoint point(const char* ident, PointKind kind, float lat, float lon) {
  ExportPoint p;
  p.ident = ident;
  p.kind = kind;
  p.latitude = lat;
  p.longitude = lon;
  p.name = ident;
  return p;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A round trip back to the same airport over one VOR twice: one table entry a place, every
// visit a route point.
TEST(GarminFpl, APlaceVisitedTwiceIsOneTableEntryAndTwoRoutePoints) {
  const std::vector<ExportPoint> points = {
      point("KSFO", PointKind::Airport, 37.6188f, -122.3754f),
      point("OSI", PointKind::Vor, 37.3925f, -122.2813f),
      point("OSI", PointKind::Vor, 37.3925f, -122.2813f),
      point("KSFO", PointKind::Airport, 37.6188f, -122.3754f),
  };
  std::string text, error;
  ASSERT_TRUE(formatGarminFpl(points, "KSFO TO KSFO", "2027-01-05T14:30:00Z", text, error))
      << error;
  EXPECT_EQ(count(text, "<waypoint>"), 2);
  EXPECT_EQ(count(text, "<route-point>"), 4);
  EXPECT_EQ(count(text, "<waypoint-identifier>OSI</waypoint-identifier>"), 2);
}

TEST(GarminFpl, TwoPlacesOfOneIdentAndTypeOrABadIdentAreRefusedByName) {
  std::string text = "untouched", error;
  EXPECT_FALSE(formatGarminFpl(
      {point("KSFO", PointKind::Airport, 37.6188f, -122.3754f),
       point("ABC", PointKind::Ndb, 37.0f, -122.0f), point("ABC", PointKind::Ndb, 36.0f, -121.0f)},
      "KSFO", "2027-01-05T14:30:00Z", text, error));
  EXPECT_EQ(error, "Two places named ABC in the route: the Garmin file holds one");
  EXPECT_EQ(text, "untouched");
  // An airport and a VOR of one ident are two entries of the table.
  EXPECT_TRUE(formatGarminFpl({point("ABC", PointKind::Airport, 37.0f, -122.0f),
                               point("ABC", PointKind::Vor, 36.0f, -121.0f)},
                              "ABC", "2027-01-05T14:30:00Z", text, error));
  EXPECT_FALSE(formatGarminFpl({point("KSFO", PointKind::Airport, 37.6188f, -122.3754f),
                                point("A-B", PointKind::Vor, 37.0f, -122.0f)},
                               "KSFO", "2027-01-05T14:30:00Z", text, error));
  EXPECT_EQ(error, "Ident \"A-B\" cannot be a Garmin identifier (1 to 12 letters and digits)");
}

}  // namespace
