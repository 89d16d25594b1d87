#include "aerodata/decode_tables.h"

#include <gtest/gtest.h>

#include "aerodata/dms.h"
#include "tests/support/case_names.h"

namespace {

using namespace aerodata;

TEST(DecodeTables, StateAndSectionalEntriesByIndex) {
  EXPECT_STREQ(stateText(0), "AL");
  EXPECT_STREQ(stateText(3), "CA");
  EXPECT_STREQ(stateText(6), "DC");
  EXPECT_STREQ(stateText(48), "WY");
  EXPECT_STREQ(stateText(49), "");
  EXPECT_STREQ(sectionalText(0), "ALBUQUERQUE");
  EXPECT_STREQ(sectionalText(31), "SAN FRANCISCO");
  EXPECT_STREQ(sectionalText(36), "WICHITA");
  EXPECT_STREQ(sectionalText(37), "");
  EXPECT_STREQ(facilityWord(0), "     ");
  EXPECT_STREQ(facilityWord(3), "NONE ");
  EXPECT_STREQ(facilityWord(8), "ARMY");
}

TEST(DecodeTables, IndexesACorruptRecordMayHoldGiveEmptyText) {
  for (int i : {-1, 50, 200, 255}) EXPECT_STREQ(stateText(i), "") << i;
  for (int i : {-1, 38, 255}) EXPECT_STREQ(sectionalText(i), "") << i;
  EXPECT_STREQ(facilityWord(9), "");
}

TEST(DecodeTables, StateIndexOfACode) {
  EXPECT_EQ(stateIndexOf("CA"), 3);
  EXPECT_EQ(stateIndexOf("WY"), 48);
  EXPECT_EQ(stateIndexOf("PR"), kNoState);
  EXPECT_EQ(stateIndexOf(""), kNoState);
  EXPECT_STREQ(stateText(kNoState), "");
  EXPECT_STREQ(sectionalText(kNoSectional), "");
}

// usage: bits 0-2 ownership, 3-4 use, 5-7 airframe repair.
TEST(DecodeTables, UsageBitFields) {
  const char* ownership[8] = {"PUBLIC", "PRIVATE", "AIR FORCE", "NAVY", "ARMY", "", "", ""};
  for (int v = 0; v < 8; ++v)
    EXPECT_STREQ(ownershipText(static_cast<uint8_t>(v | 0xF8)), ownership[v]) << v;
  const char* use[4] = {"PUBLIC", "PRIVATE", "AIR FORCE", "NAVY"};
  for (int v = 0; v < 4; ++v)
    EXPECT_STREQ(useText(static_cast<uint8_t>(v << 3 | 0xE7)), use[v]) << v;
  const char* repair[8] = {"", "MAJOR", "MINOR", "NONE ", "", "", "", ""};
  for (int v = 0; v < 8; ++v) {
    EXPECT_STREQ(airframeRepairText(static_cast<uint8_t>(v << 5 | 0x1F)), repair[v]) << v;
    EXPECT_STREQ(engineRepairText(static_cast<uint8_t>(v | 0xF8)), repair[v]) << v;
  }
}

TEST(DecodeTables, TowerAndFuels) {
  EXPECT_STREQ(towerText(0x08), "Y");
  EXPECT_STREQ(towerText(0xF7), "N");
  EXPECT_EQ(fuelsText(0, 0), "");
  EXPECT_EQ(fuelsText(0x40, 0x01), "100LL JET-A ");
  EXPECT_EQ(fuelsText(0xF0, 0x3F), "80 100 100LL 115 JET-A JET-A1 JET-A1+ JET-B JET-B+ CAR GAS");
  EXPECT_EQ(fuelsText(0x0F, 0xC0), "");  // repair, tower and unused bits carry no fuel
}

struct DmsCase {
  float value;
  const char* latitude;
  const char* longitude;
  const char* longitudeZeroPadded;
};

void PrintTo(const DmsCase& c, std::ostream* os) { *os << c.longitudeZeroPadded; }

class DmsCases : public ::testing::TestWithParam<DmsCase> {};

TEST_P(DmsCases, TruncateEveryPart) {
  const DmsCase& c = GetParam();
  EXPECT_EQ(latitudeDms(c.value), c.latitude);
  EXPECT_EQ(longitudeDms(c.value), c.longitude);
  EXPECT_EQ(longitudeDms(c.value, true), c.longitudeZeroPadded);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DmsCases,
    ::testing::Values(DmsCase{42.5f, "42-30-00", " 42-30-00", "042-30-00"},
                      DmsCase{71.75f, "71-45-00", " 71-45-00", "071-45-00"},
                      DmsCase{37.99999f, "37-59-59", " 37-59-59", "037-59-59"},  // never rounded up
                      DmsCase{122.3754f, "122-22-31", "122-22-31", "122-22-31"},
                      DmsCase{5.0f, " 5-00-00", "  5-00-00", "005-00-00"}),
    namedAsPrinted);

TEST(Dms, ValuesACorruptRecordMayHoldStayInRange) {
  Dms d = toDms(std::numeric_limits<float>::infinity());
  EXPECT_EQ(d.degrees, 0);
  d = toDms(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(d.minutes, 0);
  d = toDms(3.0e38f);
  EXPECT_EQ(d.degrees, 2147483647);
}

}  // namespace
