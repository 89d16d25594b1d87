/*
 * Checks the readers of the airport and navaid offset indexes and of the location records those
 * offsets point into. An index is built in one pass over its text and then queried by whole
 * degrees; records are taken one at a time from a ChartFieldReader until one does not scan.
 */
#include "mapdeck/core/chart_files.h"

#include <gtest/gtest.h>

#include <string>

namespace mapdeck {
namespace {

TEST(AirportCellIndex, AnEmptyCellTakesTheNearestFilledCellWestOfIt) {
  const aerodata::MemorySource ldx("40 103 500\r\n40 98 900\r\n41 120 1500\r\n");
  const AirportCellIndex index = readAirportCellIndex(ldx);
  // West longitudes are positive, so the fill runs from high to low: 500 from column 103 covers
  // 102 down to 99, then 900 covers 98 to 66 and goes on into row 41 as far as column 121.
  EXPECT_EQ(index.at(40, 100), 500) << "(a, 100) takes (a, 103) over the empty 101 and 102";
  EXPECT_EQ(index.at(40, 101), 500);
  EXPECT_EQ(index.at(40, 103), 500);
  EXPECT_EQ(index.at(40, 99), 500);
  EXPECT_EQ(index.at(40, 98), 900);
  EXPECT_EQ(index.at(40, 66), 900);
  EXPECT_EQ(index.at(40, 110), 0) << "nothing west of it in its row, nothing carried over";
  EXPECT_EQ(index.at(41, 124), 900) << "carried over from the row before";
  EXPECT_EQ(index.at(41, 121), 900);
  EXPECT_EQ(index.at(41, 119), 1500);
}

TEST(AirportCellIndex, EdgeRowsAndColumnsAreNeverBackFilled) {
  const aerodata::MemorySource ldx("24 124 700\r\n");
  const AirportCellIndex index = readAirportCellIndex(ldx);
  EXPECT_EQ(index.at(24, 66), 700);
  EXPECT_EQ(index.at(24, 65), 0) << "longitude 65";
  EXPECT_EQ(index.at(23, 100), 0) << "latitude 23";
  EXPECT_EQ(index.at(50, 100), 0) << "latitude 50";
  // The single entry is carried through every row up to 49. Rows 23 and 50 and column 65 belong to
  // the table but stay 0, while row 22 and column 125 are outside it and give no value.
  EXPECT_EQ(index.at(49, 66), 700);
  EXPECT_FALSE(index.at(22, 100).has_value());
  EXPECT_FALSE(index.at(40, 125).has_value());
}

TEST(ChartIndexes, EntriesOutsideTheTablesOrMalformedAreIgnoredOrEndTheReading) {
  const aerodata::MemorySource apt(
      "60 150 40\r\n40 64 50\r\n40 100 -5\r\n40 101 99999999999\r\n40 100 70\r\n40 x 80\r\n41 100 "
      "90\r\n");
  const AirportCellIndex a = readAirportCellIndex(apt);
  // Reaching this 70 shows that entries outside the table, negative or too large are skipped
  // without ending the pass.
  EXPECT_EQ(a.at(40, 100), 70);
  EXPECT_EQ(a.at(41, 100), 70) << "the entry after the malformed one is not read";
  const aerodata::MemorySource nav("95 10\r\n-3 20\r\n36 0\r\n37 56\r\n38 1x\r\n39 200\r\n");
  const NavaidLatIndex n = readNavaidLatIndex(nav);
  EXPECT_EQ(n.at(37), 56);
  EXPECT_EQ(n.at(39), 0);
  // Degrees outside the navaid table read as 0, where the airport index gives no value.
  EXPECT_EQ(n.at(95), 0);
  EXPECT_EQ(n.at(-3), 0);
}

TEST(LocationRecords, ReadAsTheirConversionsAndStopAtAMismatch) {
  const aerodata::MemorySource loc(
      "\r\nKFIXY  37.5000  122.0000 0 1 8683\r\nCA12 37.2 120.5 1 0\r\nXX 1 2 3 4 5\r\n");
  ChartFieldReader in(loc, 0);
  AirportLocation a;
  ASSERT_TRUE(readAirportLocation(in, a));
  EXPECT_EQ(a.ident, "KFIX");
  EXPECT_FLOAT_EQ(a.longitude, 122.0f);
  EXPECT_EQ(a.blueFlag, 1);
  EXPECT_EQ(a.runwayLength, 8683);
  // Fields are read across line ends, so the sixth field of CA12 is the XX of the next line, which
  // is no number.
  EXPECT_FALSE(readAirportLocation(in, a)) << "CA12 has five fields: XX is no runway length";

  const aerodata::MemorySource nav("SFOX 37.6 122.3 -14\r\nOAK 37.7");
  ChartFieldReader n(nav, 0);
  NavaidLocation v;
  ASSERT_TRUE(readNavaidLocation(n, v));
  EXPECT_EQ(v.ident, "SFO");
  EXPECT_EQ(v.magVar, -14);
  EXPECT_FALSE(readNavaidLocation(n, v)) << "cut short by the end of the file";
}

}  // namespace
}  // namespace mapdeck
