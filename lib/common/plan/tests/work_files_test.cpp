/*
 * Checks the plan's work files at two levels: single lines through formatWaypoint and
 * parseWaypoint, and whole files through the endpoint, route and wind functions and keepWaypoints.
 * Expected lines are spelled out in full, because writer and reader share one column layout and a
 * round trip alone would still pass if that layout changed. Cases start from ready records, change
 * the field in question, and compare bytes, values read back or the exact error text. Tests that
 * touch files each have a ScratchDir of their own, since the file names are fixed.
 */
#include "common/plan/work_files.h"

#include <gtest/gtest.h>

#include "tests/support/plan_fixtures.h"
#include "tests/support/scratch_dir.h"

using common::Endpoint;
using common::formatWaypoint;
using common::keepWaypoints;
using common::kEndpointFile;
using common::kRouteFile;
using common::kTempRouteFile;
using common::kWindFile;
using common::parseWaypoint;
using common::readEndpointFile;
using common::readRouteFile;
using common::readWindFile;
using common::Waypoint;
using common::WaypointForm;
using common::WindEntry;
using common::writeEndpointFile;
using common::writeWindFile;

namespace {

// Los Angeles International's fields under another ident and names.
Endpoint sampleEndpoint(const std::string& ident, const std::string& name,
                        const std::string& city) {
  // State, station, position, variation, elevation and CTAF stay as klaxAirport gives them, so a
  // destination such as KBOS shows them too.
  Endpoint e = klaxAirport();
  e.ident = ident;
  e.name = name;
  e.city = city;
  return e;
}

// The ident has five letters to agree with the form set here: formatWaypoint goes by the form,
// parseWaypoint by the ident's length.
Waypoint sampleIntersection() {
  Waypoint w;
  w.form = WaypointForm::Intersection;
  w.ident = "JAMES";
  w.latitude = 34.5f;
  w.longitude = 117.25f;
  w.navFlag = '0';
  // The padding blank belongs to the value, because parseWaypoint returns both columns of the type
  // code untrimmed.
  w.fixType = "R ";
  w.description = "PDZ R032/18";
  return w;
}

TEST(EndpointFile, RoundTripKeepsFieldsAndWritesCrLf) {
  ScratchDir dir;
  std::string error;
  ASSERT_TRUE(writeEndpointFile(
      sampleEndpoint("KLAX", "LOS ANGELES INTL", "LOS ANGELES"),
      sampleEndpoint("KBOS", "GENERAL EDWARD LAWRENCE LOGAN INTL", "BOSTON"), error));
  std::string bytes = ScratchDir::read(kEndpointFile);
  // A name line is 77 columns (4 + 42 + 26 + 2 and three separating blanks), and CR LF makes it 79
  // bytes.
  EXPECT_EQ(bytes.substr(0, 79),
            "KLAX LOS ANGELES INTL                           LOS ANGELES                CA\r\n");
  // Numbers are right-aligned: the latitude's seven characters stand in eight columns and the
  // elevation's three in five, which gives the runs of two and three blanks.
  EXPECT_NE(bytes.find("KLAX HHR  33.9425 118.4081 -14   126 133.90\r\n"), std::string::npos);

  Endpoint origin, destination;
  ASSERT_TRUE(readEndpointFile(origin, destination, error)) << error;
  EXPECT_EQ(origin.ident, "KLAX");
  EXPECT_EQ(origin.name, "LOS ANGELES INTL");
  EXPECT_EQ(origin.city, "LOS ANGELES");
  EXPECT_EQ(origin.state, "CA");
  // The line is kept without its CR LF.
  EXPECT_EQ(origin.nameLine.size(), 77u);
  EXPECT_FLOAT_EQ(origin.latitude, 33.9425f);
  EXPECT_EQ(origin.magVar, -14);
  EXPECT_EQ(origin.elevation, 126);
  EXPECT_FLOAT_EQ(origin.ctaf, 133.9f);
  EXPECT_EQ(destination.name, "GENERAL EDWARD LAWRENCE LOGAN INTL");
  EXPECT_EQ(destination.city, "BOSTON");
}

TEST(EndpointFile, NameCityAndStateRoundTripUpToTheirFullWidths) {
  // A field of full width ends where the next one's blank begins: a reader one column short
  // loses its last character, one column long takes the blank or the next field.
  const std::string fullName = "N" + std::string(40, 'A') + "Z";  // 42
  // Each full-width value begins and ends with a letter of its own, so a mismatch shows at which
  // end a character was lost.
  const std::string fullCity = "C" + std::string(24, 'B') + "Y";  // 26
  // Name and city come back trimmed, but the state keeps both its columns, so "C" returns as "C ".
  struct Case {
    const char* what;
    std::string name, city, state;
    std::string readName, readCity, readState;
  } cases[] = {
      {"short", "LOS ANGELES INTL", "LOS ANGELES", "CA", "LOS ANGELES INTL", "LOS ANGELES", "CA"},
      {"full width", fullName, fullCity, "NM", fullName, fullCity, "NM"},
      {"too long is cut", fullName + "XX", fullCity + "XX", "NMX", fullName, fullCity, "NM"},
      {"one letter each", "A", "B", "C", "A", "B", "C "},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    Endpoint origin = sampleEndpoint("KABQ", c.name, c.city);
    origin.state = c.state;
    std::string error;
    ASSERT_TRUE(writeEndpointFile(origin, sampleEndpoint("KBOS", "LOGAN", "BOSTON"), error))
        << c.what;
    Endpoint read, destination;
    ASSERT_TRUE(readEndpointFile(read, destination, error)) << c.what << ": " << error;
    EXPECT_EQ(read.name, c.readName) << c.what;
    EXPECT_EQ(read.city, c.readCity) << c.what;
    EXPECT_EQ(read.state, c.readState) << c.what;
    EXPECT_EQ(read.nameLine.size(), 77u) << c.what;
    // Whatever the origin's fields held, the destination's lines must still be found in their
    // places.
    EXPECT_EQ(destination.city, "BOSTON") << c.what;
  }
}

TEST(EndpointFile, WriterKeepsRecordTextsFromBreakingItsLines) {
  ScratchDir dir;
  // CR and LF become one blank each, so two stand between the words, and the tab becomes one. The
  // length stays the same and no later column moves.
  Endpoint origin = sampleEndpoint("KLAX", "LOS\r\nANGELES", "LOS\tANGELES");
  // The length is given so that the NUL becomes part of the state instead of ending the literal.
  origin.state = std::string("C\0", 2);
  origin.fss = "H R";  // a blank would split the position line's tokens
  Endpoint destination = sampleEndpoint("KBOS", "LOGAN", "BOSTON");
  // Written as blanks, an empty station would leave six tokens where the reader needs seven. The
  // dashes hold its place.
  destination.fss = "";
  std::string error;
  ASSERT_TRUE(writeEndpointFile(origin, destination, error));
  EXPECT_EQ(ScratchDir::read(kEndpointFile),
            "KLAX LOS  ANGELES                               LOS ANGELES                C \r\n"
            "KLAX H-R  33.9425 118.4081 -14   126 133.90\r\n"
            "KBOS LOGAN                                      BOSTON                     CA\r\n"
            "KBOS ---  33.9425 118.4081 -14   126 133.90\r\n");
  Endpoint readOrigin, readDestination;
  ASSERT_TRUE(readEndpointFile(readOrigin, readDestination, error)) << error;
  EXPECT_EQ(readOrigin.fss, "H-R");
  EXPECT_EQ(readDestination.fss, "---");
  EXPECT_EQ(readDestination.elevation, 126);
}

TEST(EndpointFile, ReadsLfLineEndsAndKeepsFirstNameCharacterEvenWhenBlank) {
  ScratchDir dir;
  // The first line has only 6 of the 77 columns, and the position lines are not aligned. The first
  // is read as if padded with blanks, the others by tokens.
  ScratchDir::write(
      kEndpointFile,
      "X1    \n"
      "X1 FSS 40.0 100.0 5 1000 122.8\n"
      "KDEN DENVER INTL                                DENVER                     CO\n"
      "KDEN DEN 39.8617 104.6731 -10 5434 118.1\n");
  Endpoint origin, destination;
  std::string error;
  ASSERT_TRUE(readEndpointFile(origin, destination, error)) << error;
  // Column 5, where the name starts, holds the last blank of the first line.
  EXPECT_EQ(origin.name, " ");
  EXPECT_EQ(origin.city, "");
  EXPECT_EQ(destination.name, "DENVER INTL");
  EXPECT_EQ(destination.state, "CO");
  EXPECT_EQ(destination.elevation, 5434);
}

TEST(EndpointFile, FaultsNameTheFileAndLine) {
  // This line ends before the city's column, which the reader accepts, so each case fails at the
  // line it damages or leaves out.
  const std::string name = "KDEN DENVER INTL\r\n";
  const std::string position = "KDEN DEN 39.8617 104.6731 -10 5434 118.1\r\n";
  // The overlong line and the one with a NUL stand where name lines belong. The name parser
  // accepts whatever line it is given, so these two faults have to come from TextLineReader.
  struct Case {
    const char* what;
    std::string content;
    const char* message;
  } cases[] = {
      {"empty", "", "origdest.$$$: line 1 cannot be read"},
      {"three lines", name + position + name, "origdest.$$$: line 4 cannot be read"},
      {"token missing", name + "KDEN DEN 39.8617 104.6731 -10 5434\r\n" + name + position,
       "origdest.$$$: line 2 cannot be read"},
      {"not a number", name + position + name + "KDEN DEN 39.8617 WEST -10 5434 118.1\r\n",
       "origdest.$$$: line 4 cannot be read"},
      {"line too long", std::string(200, 'A') + "\r\n" + position + name + position,
       "origdest.$$$: line 1 cannot be read"},
      {"NUL byte", name + position + std::string("KD\0N\r\n", 6) + position,
       "origdest.$$$: line 3 cannot be read"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ScratchDir::write(kEndpointFile, c.content);
    Endpoint origin, destination;
    std::string error;
    EXPECT_FALSE(readEndpointFile(origin, destination, error)) << c.what;
    EXPECT_EQ(error, c.message) << c.what;
  }
}

// With no file there is no line to name, so the message has a different form.
TEST(EndpointFile, MissingFile) {
  ScratchDir dir;
  Endpoint origin, destination;
  std::string error;
  EXPECT_FALSE(readEndpointFile(origin, destination, error));
  EXPECT_EQ(error, "Unable to open origdest.$$$");
}

TEST(WaypointLine, BothFormsKeepTheirColumns) {
  std::string navaid = formatWaypoint(laxVortac());
  EXPECT_EQ(navaid, "LAX   33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15");
  std::string fix = formatWaypoint(sampleIntersection());
  EXPECT_EQ(fix, "JAMES 34.5000 117.2500 0 R  PDZ R032/18");

  // One Waypoint receives both lines. parseWaypoint does not clear the other form's fields, so
  // after the second call only fields that an intersection sets are compared.
  Waypoint w;
  ASSERT_TRUE(parseWaypoint(navaid, w));
  EXPECT_EQ(w.form, WaypointForm::Navaid);
  EXPECT_EQ(w.ident, "LAX");
  EXPECT_FLOAT_EQ(w.latitude, 33.9331f);
  EXPECT_FLOAT_EQ(w.longitude, 118.432f);
  EXPECT_EQ(w.navFlag, 'Y');
  EXPECT_EQ(w.frequencyText, "113.60");
  // Waypoint texts keep the padding of their columns, here 19 wide, where an endpoint's name is
  // trimmed.
  EXPECT_EQ(w.name, "LOS ANGELES        ");
  EXPECT_EQ(w.state, "CA");
  EXPECT_EQ(w.navType, "VORTAC");
  EXPECT_EQ(w.navClass, 'H');
  EXPECT_EQ(w.magVar, 15);

  ASSERT_TRUE(parseWaypoint(fix, w));
  EXPECT_EQ(w.form, WaypointForm::Intersection);
  EXPECT_EQ(w.ident, "JAMES");
  EXPECT_EQ(w.navFlag, '0');
  EXPECT_EQ(w.fixType, "R ");
  EXPECT_EQ(w.description, "PDZ R032/18");
}

TEST(WaypointLine, ControlCharactersFromTheDatabaseBecomeBlanks) {
  Waypoint navaid = laxVortac();
  navaid.name = "LOS\r\nANGELES";
  // The NUL class takes its column as a blank. The four blanks after VORTAC are a separator, the
  // class, another separator and the padding of 15 to three columns.
  navaid.navClass = '\0';
  EXPECT_EQ(formatWaypoint(navaid),
            "LAX   33.9331 118.4320 Y 113.60 LOS  ANGELES        CA VORTAC    15");
  Waypoint fix = sampleIntersection();
  fix.description = "PDZ\nR032";
  EXPECT_EQ(formatWaypoint(fix), "JAMES 34.5000 117.2500 0 R  PDZ R032");
}

TEST(WaypointLine, FormFollowsIdentLength) {
  Waypoint w;
  // Five characters make an intersection whatever they are; one to three a navaid.
  ASSERT_TRUE(parseWaypoint("12345 34.5000 117.2500 Y X  ", w));
  // The line is 28 characters long and a description would start at column 28, so there is none,
  // and that is no fault.
  EXPECT_EQ(w.form, WaypointForm::Intersection);
  EXPECT_EQ(w.description, "");
  ASSERT_TRUE(
      parseWaypoint("V     33.9331 118.4320 Y 113.60 A B C D E F G H I J CA VOR    L  -3", w));
  EXPECT_EQ(w.form, WaypointForm::Navaid);
  EXPECT_EQ(w.ident, "V");
  EXPECT_EQ(w.name, "A B C D E F G H I J");  // embedded blanks do not move later fields
  EXPECT_EQ(w.navType, "VOR   ");
  EXPECT_EQ(w.magVar, -3);
}

TEST(WaypointLine, RejectsLinesWhoseColumnsDoNotHoldAWaypoint) {
  const std::string good = "LAX   33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15";
  // The unaltered line has to parse first; otherwise the cases below could all fail for some
  // reason they share.
  ASSERT_TRUE([&] {
    Waypoint w;
    return parseWaypoint(good, w);
  }());
  // A number too wide for its column is caught by the blank that should follow it: "-118.4320"
  // needs nine columns where there are eight, so its last digit stands on the blank before the
  // flag.
  const char* bad[] = {
      "", "LAX",
      " LAX  33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15",  // ident not at column
                                                                              // 0
      "LAXXXX 33.931 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15",  // ident too long
      "LA X  33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15",  // two tokens in the
                                                                              // ident
      "LAX   33.93X1 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15",  // latitude
      "LAX   33.9331 -118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15",  // negative longitude
      "LAX   33.9331 118.4320 Y 1113.60 LOS ANGELES         CA VORTAC H  15",  // frequency of 1000+
      "LAX   33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H",       // short
      "LAX   33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  XY",   // variation
      "JAMES 34.5000 117.2500 0 ",                                             // no type code
      "JAMES 34.5000 117.2500 0XR  PDZ",  // flag and type run together
  };
  for (const char* line : bad) {
    Waypoint w;
    EXPECT_FALSE(parseWaypoint(line, w)) << '"' << line << '"';
  }
}

TEST(RouteFile, ReadsInOrderAndRefusesMoreThan149) {
  ScratchDir dir;
  std::string route;
  // Even entries are JAMES and odd ones LAX, so the first two are enough to show that the order is
  // kept.
  for (int i = 0; i < 149; ++i)
    route += formatWaypoint(i % 2 ? laxVortac() : sampleIntersection()) + "\r\n";
  ScratchDir::write(kRouteFile, route);
  std::vector<Waypoint> waypoints;
  std::string error;
  ASSERT_TRUE(readRouteFile(waypoints, error)) << error;
  ASSERT_EQ(waypoints.size(), 149u);
  EXPECT_EQ(waypoints[0].ident, "JAMES");
  EXPECT_EQ(waypoints[1].ident, "LAX");

  // The 150th line is valid in itself, so only the count can be the reason for the refusal.
  ScratchDir::write(kRouteFile, route + formatWaypoint(laxVortac()) + "\r\n");
  EXPECT_FALSE(readRouteFile(waypoints, error));
  EXPECT_EQ(error, "route$$$.$$$: more than 149 waypoints");

  ScratchDir::write(kRouteFile, formatWaypoint(laxVortac()) + "\r\ngarbage\r\n");
  EXPECT_FALSE(readRouteFile(waypoints, error));
  EXPECT_EQ(error, "route$$$.$$$: line 2 cannot be read");

  // The failed read before this left its first waypoint in the vector. An empty route must clear
  // that and still succeed, since a route without waypoints is allowed.
  ScratchDir::write(kRouteFile, "");
  EXPECT_TRUE(readRouteFile(waypoints, error));
  EXPECT_TRUE(waypoints.empty());
}

TEST(WindFile, RoundTripAndFaults) {
  ScratchDir dir;
  std::string error;
  // One digit, a sign and three digits show the padding to three columns, while the idents are
  // written without any.
  ASSERT_TRUE(writeWindFile({{"KLAX", 270, 20}, {"JAMES", 0, -1}, {"KBOS", 5, 130}}, error));
  EXPECT_EQ(ScratchDir::read(kWindFile), "KLAX 270  20\r\nJAMES   0  -1\r\nKBOS   5 130\r\n");
  std::vector<WindEntry> winds;
  ASSERT_TRUE(readWindFile(winds, error));
  ASSERT_EQ(winds.size(), 3u);
  EXPECT_EQ(winds[1].ident, "JAMES");
  EXPECT_EQ(winds[1].windVel, -1);
  EXPECT_EQ(winds[2].windDir, 5);

  ASSERT_TRUE(readWindFile(winds, error, 2));
  EXPECT_EQ(winds.size(), 2u);  // entries past the last leg are not read

  ScratchDir::write(kWindFile, "KLAX 270 20\n\n   \nLAX 90 10\n");
  ASSERT_TRUE(readWindFile(winds, error));
  EXPECT_EQ(winds.size(), 2u);  // entries are tokens: blank lines do not count

  // The first entry is good, which shows that the message counts to the line at fault.
  ScratchDir::write(kWindFile, "KLAX 270 20\nLAX ninety 10\n");
  EXPECT_FALSE(readWindFile(winds, error));
  EXPECT_EQ(error, "planwind.$$$: line 2 cannot be read");
}

// Gives each test a route of four lines: LAX, JAMES, PDZ and LAX again. The repeat matters because
// keepWaypoints uses up one line for each ident.
class KeepWaypoints : public ::testing::Test {
 protected:
  void SetUp() override {
    Waypoint a = laxVortac(), b = sampleIntersection(), c = laxVortac();
    c.ident = "PDZ";
    lines_ = {formatWaypoint(a), formatWaypoint(b), formatWaypoint(c), formatWaypoint(a)};
    std::string route;
    for (auto& line : lines_) route += line + "\r\n";
    ScratchDir::write(kRouteFile, route);
  }
  // Builds the expected file from the saved lines, by 0-based index and in the order given.
  std::string linesOf(std::initializer_list<int> which) {
    std::string text;
    for (int i : which) text += lines_[i] + "\r\n";
    return text;
  }
  // Members are constructed before SetUp runs, so the scratch directory exists when the route is
  // written.
  ScratchDir dir_;
  std::vector<std::string> lines_;
};

TEST_F(KeepWaypoints, EveryIdentKeepsTheFile) {
  std::string before = ScratchDir::read(kRouteFile), error;
  // LAX is listed twice, once for each of its lines; listed once, it would leave the last line
  // out.
  ASSERT_TRUE(keepWaypoints({"LAX", "JAMES", "PDZ", "LAX"}, error)) << error;
  EXPECT_EQ(ScratchDir::read(kRouteFile), before);
  // The rename turns the temporary file into the route, so nothing remains under its own name.
  EXPECT_FALSE(ScratchDir::exists(kTempRouteFile));
}

TEST_F(KeepWaypoints, RepeatedIdentMatchesItsNextOccurrence) {
  std::string error;
  ASSERT_TRUE(keepWaypoints({"JAMES", "LAX"}, error));
  EXPECT_EQ(ScratchDir::read(kRouteFile), linesOf({1, 3}));
}

TEST_F(KeepWaypoints, NoIdentsLeaveAnEmptyRoute) {
  std::string error;
  // With no idents no line is read or kept, yet the route is still replaced, by a file of no
  // bytes.
  ASSERT_TRUE(keepWaypoints({}, error));
  EXPECT_EQ(ScratchDir::read(kRouteFile), "");
}

// This has a suite name of its own because GoogleTest does not let TEST and TEST_F share one, and
// the fixture would have written a route.
TEST(KeepWaypointsMissing, RouteFileMissing) {
  ScratchDir dir;
  std::string error;
  EXPECT_FALSE(keepWaypoints({"LAX"}, error));
  EXPECT_EQ(error, "Unable to open route$$$.$$$");
}

}  // namespace
