#include "tools/databuild/source_parsers.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace databuild {
namespace {

TEST(AirportSource, TakesHeadersRunwaysHelipadsAndFrequenciesOfBothFormats) {
  ScratchDir dir;
  ScratchDir::write(
      "apt.dat",
      "I\r\n1000 Version\r\n"
      "100 30 1 0 0 0 2 0 09 37 -122 0 0 0 0 0 0 27 37 -121.99 0 0 0 0 0 0\r\n"  // no airport yet
      "1 13 1 0 KABC Alpha  Field\r\n"
      "100 30.48 2 0 0.00 0 3 0 09 37.0 -122.01 0 0 0 0 0 0 27 37.0 -121.99 0 0 0 0 0 0\r\n"
      "100 30.48 2 0 0.00 0 3 0 09 37.0\r\n"  // cut short: skipped
      "10 38.0 -121.0 17x 170.00 3000 0.0 0.0 60 121121 3 0 0 0.25 0\r\n"
      "10 38.0 -121.0 xxx 170.00 3000 0.0 0.0 60 111111 1 0 0 0.25 0\r\n"  // taxiway
      "102 H1 37.1 -122.1 0 18 18 1 0 0 0 0\r\n"
      "55 12035 NORCAL APP\r\n"
      "54 abc TWR\r\n"  // not a frequency: skipped
      "17 90 0 0 HELI Heliport\r\n"
      "99\r\n"
      "1 13 1 0 AFTR After the end\r\n");
  std::vector<SourceAirport> out;
  ParseResult r = readAirportSource("apt.dat", out);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.skipped, 2u);
  ASSERT_EQ(out.size(), 2u) << "nothing after row 99";
  const SourceAirport& a = out[0];
  EXPECT_EQ(a.ident, "KABC");
  EXPECT_EQ(a.name, "Alpha Field");
  EXPECT_TRUE(a.tower);
  EXPECT_EQ(a.elevation, 13);
  ASSERT_EQ(a.runways.size(), 2u);
  EXPECT_EQ(a.runways[0].end1, "09");
  EXPECT_EQ(a.runways[0].end2, "27");
  EXPECT_NEAR(a.runways[0].widthFeet, 100.0, 0.01);
  EXPECT_EQ(a.runways[0].edgeLights, 3);
  // The 810 row: ends half the length either side of the centre, the opposite number derived.
  EXPECT_EQ(a.runways[1].end1, "17");
  EXPECT_EQ(a.runways[1].end2, "35");
  EXPECT_NEAR(distanceNm(a.runways[1].a, a.runways[1].b) * kFeetPerNm, 3000.0, 1.0);
  EXPECT_EQ(a.runways[1].edgeLights, 4);
  ASSERT_EQ(a.helipads.size(), 1u);
  ASSERT_EQ(a.frequencies.size(), 1u);
  EXPECT_DOUBLE_EQ(a.frequencies[0].mhz, 120.35);
  EXPECT_EQ(a.frequencies[0].name, "NORCAL APP");
  EXPECT_EQ(out[1].kind, 17);
}

TEST(AirportSource, AnEndWrittenXxxIsTheOtherEndsReciprocal) {
  struct Case {
    const char *end1, *end2, *want1, *want2;
    bool swapped;  // the ends' positions follow their numbers
  } cases[] = {
      {"31", "xxx", "13", "31", true},     {"16", "xxx", "16", "34", false},
      {"xxx", "16", "16", "34", true},     {"27R", "XXX", "09L", "27R", true},
      {"09L", "xxx", "09L", "27R", false}, {"36", "xxx", "18", "36", true},
      {"18C", "xxx", "18C", "36C", false}, {"9", "xxx", "9", "27", false},
      {"xxx", "xxx", "xxx", "xxx", false}, {"H1", "xxx", "H1", "xxx", false},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ScratchDir::write("apt.dat", std::string("I\r\n1000 Version\r\n1 4 1 0 KPAO Palo Alto\r\n") +
                                     "100 22.86 1 0 0.00 0 2 0 " + c.end1 +
                                     " 37.458 -122.112 0 0 2 0 0 2 " + c.end2 +
                                     " 37.464 -122.118 0 0 2 0 0 2\r\n99\r\n");
    std::vector<SourceAirport> out;
    ASSERT_TRUE(readAirportSource("apt.dat", out).ok);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].runways.size(), 1u) << c.end1 << "/" << c.end2;
    const SourceRunway& r = out[0].runways[0];
    EXPECT_EQ(r.end1 + "/" + r.end2, std::string(c.want1) + "/" + c.want2);
    EXPECT_DOUBLE_EQ(r.a.lat, c.swapped ? 37.464 : 37.458) << c.end1 << "/" << c.end2;
  }
}

TEST(NavaidSource, FindsTheNameColumnByTheFileVersion) {
  ScratchDir dir;
  ScratchDir::write(
      "810.dat",
      "I\r\n810 Version\r\n3 37.6 -122.3 7 11580 40 17.0 SFO SAN FRANCISCO VOR-DME\r\n99\r\n");
  ScratchDir::write(
      "1100.dat",
      "I\r\n1100 Version\r\n3 37.6 -122.3 7 11580 40 17.0 SFO ENRT K2 SAN FRANCISCO VOR-DME\r\n"
      "3 37.6 -122.3 7 x 40 17.0 BAD ENRT K2 NAME VOR\r\n99\r\n");
  for (const char* file : {"810.dat", "1100.dat"}) {
    std::vector<SourceNavaid> out;
    ParseResult r = readNavaidSource(file, out);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(out.size(), 1u) << file;
    EXPECT_EQ(out[0].name, "SAN FRANCISCO") << file;
    EXPECT_EQ(out[0].typeWord, "VOR-DME");
    EXPECT_EQ(out[0].row, 3);
    EXPECT_DOUBLE_EQ(out[0].variation, 17.0);
  }
}

TEST(FixAndAirwaySources, ReadSegmentsAndEveryNameOfASegment) {
  ScratchDir dir;
  ScratchDir::write(
      "fix.dat", "I\r\n600 Version\r\n 37.6 -121.5 WESTY\r\n 91.0 0 BADPO\r\nnot a fix\r\n99\r\n");
  ScratchDir::write("awy.dat",
                    "I\r\n640 Version\r\nAAAAA 37 -121 BBB 38 -121 1 040 180 V16-T245-J8\r\n"
                    "AAAAA 37 -121 BBB\r\n99\r\n");
  std::vector<SourceFix> fixes;
  ParseResult r = readFixSource("fix.dat", fixes);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.skipped, 2u);
  ASSERT_EQ(fixes.size(), 1u);
  EXPECT_EQ(fixes[0].ident, "WESTY");
  std::vector<SourceSegment> segments;
  r = readAirwaySource("awy.dat", segments);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.skipped, 1u);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].airways, (std::vector<std::string>{"V16", "T245", "J8"}));
  EXPECT_EQ(segments[0].level, 1);
}

TEST(CitySource, ReadsTheAirportsTableAndRefusesAnythingElse) {
  ScratchDir dir;
  ASSERT_EQ(makeSqliteFromSql(
                "CREATE TABLE airports (icao TEXT, faa TEXT, local TEXT, name TEXT, city TEXT,"
                " state TEXT, country_code TEXT, latitude REAL, longitude REAL);"
                "INSERT INTO airports VALUES ('KSFO','SFO','SFO','x','San "
                "Francisco','US-CA','US',37.6,-122.4);"
                "INSERT INTO airports VALUES ('XXXX',NULL,NULL,'x',NULL,NULL,'US',NULL,NULL);",
                "good.sqlite"),
            "");
  std::vector<CityRow> rows;
  ParseResult r = readCitySource("good.sqlite", rows);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.skipped, 1u) << "a row without a position";
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].city, "San Francisco");
  EXPECT_EQ(rows[0].state, "US-CA");

  ASSERT_EQ(makeSqliteFromSql("CREATE TABLE other (x);", "other.sqlite"), "");
  EXPECT_FALSE(readCitySource("other.sqlite", rows).ok);
  ScratchDir::write("text.sqlite", "this is not a database file at all, just some text");
  EXPECT_FALSE(readCitySource("text.sqlite", rows).ok);
  EXPECT_FALSE(readCitySource("absent.sqlite", rows).ok);
}

}  // namespace
}  // namespace databuild
