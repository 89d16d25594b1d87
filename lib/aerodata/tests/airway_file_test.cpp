#include "aerodata/airway_file.h"

#include <gtest/gtest.h>

#include "aerodata/record_layout.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace {

using aerodata::AirwayKind;
using aerodata::MemorySource;

std::string line(const char* airway, const char* fix, char flag = 'Y') {
  return aerodata::layout::airway::line(airway, fix, 37.5f, 122.25f, flag);
}

// V001 lists P1 .. P5 (P3 flagged '0'); V002 after it lists P2 and P4 as well.
const std::string kLowDat = line("V001", "P1") + line("V001", "P2") + line("V001", "P3", '0') +
                            line("V001", "P4") + line("V001", "P5") + line("V002", "P2") +
                            line("V002", "P9") + line("V002", "P4");
const std::int32_t kV002 = static_cast<std::int32_t>(5 * line("V001", "P1").size());

std::string idents(const aerodata::Segment& s) {
  std::string out;
  for (const auto& f : s.fixes) out += (out.empty() ? "" : " ") + f.fix;
  return out;
}

struct SegmentCase {
  const char* from;
  const char* to;
  const char* expected;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, LieStrictlyBetweenInFlightOrder) {
  MemorySource data(kLowDat);
  const SegmentCase& c = GetParam();
  aerodata::Segment s = aerodata::airwaySegment(data, "V001", c.from, c.to, 0);
  EXPECT_EQ(idents(s), c.expected) << c.from << " to " << c.to;
  EXPECT_FALSE(s.tooLong);
}

INSTANTIATE_TEST_SUITE_P(
    Example, Segments,
    ::testing::Values(SegmentCase{"P2", "P4", "P3"}, SegmentCase{"P4", "P2", "P3"},
                      SegmentCase{"P2", "P5", "P3 P4"}, SegmentCase{"P5", "P2", "P4 P3"},
                      SegmentCase{"P2", "P3", ""}, SegmentCase{"P3", "P2", ""},
                      SegmentCase{"P1", "P5", "P2 P3 P4"}, SegmentCase{"P5", "P1", "P4 P3 P2"},
                      SegmentCase{"P2", "P2", ""},
                      // The scan stops at V002's first line though V002 lists P9; the
                      // last fix collected is dropped as if it were toFix.
                      SegmentCase{"P2", "P9", "P3 P4"}),
    namedAsPrinted);

TEST(AirwaySegment, KeepsTheNavigationFlags) {
  MemorySource data(kLowDat);
  aerodata::Segment s = aerodata::airwaySegment(data, "V001", "P1", "P5", 0);
  ASSERT_EQ(s.fixes.size(), 3u);
  EXPECT_EQ(s.fixes[0].navFlag, 'Y');
  EXPECT_EQ(s.fixes[1].navFlag, '0');
}

TEST(AirwaySegment, StartsAtTheAirwaysOffset) {
  MemorySource data(kLowDat);
  EXPECT_EQ(idents(aerodata::airwaySegment(data, "V002", "P2", "P4", kV002)), "P9");
  EXPECT_EQ(idents(aerodata::airwaySegment(data, "V002", "P2", "P4", 0)), "");  // V001 ends it
}

TEST(AirwaySegment, AnAirwayPastTheListsCapacityIsRefused) {
  std::string text;
  for (int i = 0; i < 160; ++i)
    text += line("J080", std::string("F").append(std::to_string(i)).c_str());
  MemorySource data(text);
  aerodata::Segment s = aerodata::airwaySegment(data, "J080", "F0", "F159", 0);
  EXPECT_TRUE(s.tooLong);
  EXPECT_TRUE(s.fixes.empty());
  s = aerodata::airwaySegment(data, "J080", "F0", "F150", 0);  // 150 entries, the last F150
  EXPECT_FALSE(s.tooLong);
  EXPECT_EQ(s.fixes.size(), 149u);
}

struct CheckCase {
  const char* from;
  const char* to;
  int expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class Checks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Checks, TellWhichFixIsOffTheAirway) {
  MemorySource data(kLowDat);
  const CheckCase& c = GetParam();
  EXPECT_EQ(aerodata::checkAirwaySegment(data, "V001", c.from, c.to, 0), c.expected)
      << c.from << " to " << c.to;
}

INSTANTIATE_TEST_SUITE_P(Cases, Checks,
                         ::testing::Values(CheckCase{"P1", "P5", 0}, CheckCase{"P5", "P1", 0},
                                           CheckCase{"P2", "P9", 1},   // P9 only on V002
                                           CheckCase{"P9", "P2", -1},  // whatever toFix is
                                           CheckCase{"P9", "P8", -1}, CheckCase{"", "P2", -1},
                                           CheckCase{"P2", "", 1}, CheckCase{"P2", "P2", 0}),
                         namedAsPrinted);

TEST(AirwayLines, OddLinesEndTheAirway) {
  std::string text = line("V001", "P1") + "V001 P2 north 122.0 Y\r\n" + line("V001", "P3");
  MemorySource data(text);
  EXPECT_EQ(aerodata::checkAirwaySegment(data, "V001", "P1", "P3", 0), 1);
  std::string lf = "V001 P1 37 122 Y\nV001   P2\t37.5 +122 0\nV001 P3 1e1 2 Y";
  MemorySource lfData(lf);
  aerodata::Segment s = aerodata::airwaySegment(lfData, "V001", "P1", "P3", 0);
  EXPECT_EQ(idents(s), "P2");
  EXPECT_EQ(s.fixes[0].navFlag, '0');
}

TEST(AirwayLines, ParsesTheFiveFields) {
  aerodata::AirwayRecord r;
  ASSERT_TRUE(aerodata::parseAirwayLine("V016 SFO   37.6195 122.3738 Y\r", r));
  EXPECT_EQ(r.airway, "V016");
  EXPECT_EQ(r.fix, "SFO");
  EXPECT_FLOAT_EQ(r.latitude, 37.6195f);
  EXPECT_FLOAT_EQ(r.longitude, 122.3738f);
  EXPECT_EQ(r.navFlag, 'Y');
  for (const char* bad : {"", "V016 SFO 37.6 122.3", "V016 SFO x 122.3 Y", "V016 SFO 37.6 nan Y",
                          "V016 SFO 37.6 1e99 Y"})
    EXPECT_FALSE(aerodata::parseAirwayLine(bad, r)) << bad;
}

TEST(AirwayLines, OffsetOutsideTheFileHoldsNoAirway) {
  MemorySource data(kLowDat);
  for (std::int32_t offset : {-1, static_cast<std::int32_t>(kLowDat.size()), 1 << 30}) {
    EXPECT_EQ(aerodata::checkAirwaySegment(data, "V001", "P1", "P2", offset), -1);
    EXPECT_EQ(idents(aerodata::airwaySegment(data, "V001", "P1", "P5", offset)), "");
  }
}

TEST(AirwayLines, AHugeLineIsCutNotHeld) {
  std::string text = line("V001", "P1") + "V001 P2 37 122 Y" + std::string(1 << 20, ' ') +
                     "junk\r\n" + line("V001", "P3");
  MemorySource data(text);
  EXPECT_EQ(idents(aerodata::airwaySegment(data, "V001", "P1", "P3", 0)), "P2");
}

struct NameCase {
  const char* item;
  const char* normalised;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.item; }

class AirwayNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AirwayNames, TakeTheFormOfTheIndex) {
  EXPECT_EQ(aerodata::normaliseAirwayName(GetParam().item), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(Cases, AirwayNames,
                         ::testing::Values(NameCase{"V16", "V016"}, NameCase{"v16", "V016"},
                                           NameCase{"V016", "V016"}, NameCase{"J5", "J005"},
                                           NameCase{"j80", "J080"}, NameCase{"V1234", "V1234"},
                                           NameCase{"V-16", "V016"}, NameCase{"J60X", "J060"},
                                           NameCase{"V99999999999", "V2147483647"},
                                           NameCase{"", ""}),
                         namedAsPrinted);

class AirwayFiles : public ::testing::Test {
 protected:
  void SetUp() override { ScratchDir::write("low.dat", kLowDat); }
  ScratchDir dir;
};

TEST_F(AirwayFiles, ReadTheKindsDataFile) {
  EXPECT_STREQ(aerodata::airwayIndexFile(AirwayKind::Jet), "jet.idx");
  EXPECT_STREQ(aerodata::airwayDataFile(AirwayKind::Low), "low.dat");
  aerodata::SegmentCheck c = aerodata::checkAirwaySegment(AirwayKind::Low, "V001", "P1", "P5", 0);
  EXPECT_EQ(c.result, 0);
  EXPECT_FALSE(c.fatal);
  EXPECT_EQ(idents(aerodata::airwaySegment(AirwayKind::Low, "V001", "P5", "P1", 0)), "P4 P3 P2");
  aerodata::AirwayLines all = aerodata::readAirway(AirwayKind::Low, "V002", kV002);
  ASSERT_EQ(all.records.size(), 3u);
  EXPECT_EQ(all.records[1].fix, "P9");
}

TEST_F(AirwayFiles, MissingDataFileMessages) {
  aerodata::SegmentCheck c = aerodata::checkAirwaySegment(AirwayKind::Jet, "J080", "A", "B", 0);
  ASSERT_TRUE(c.fatal);
  EXPECT_EQ(c.fatal->message, "Unable to open file for J080 (jet.dat: No such file or directory)");
  EXPECT_EQ(c.fatal->exitStatus, 255);
  aerodata::Segment s = aerodata::airwaySegment(AirwayKind::Jet, "J080", "A", "B", 0);
  ASSERT_TRUE(s.fatal);
  EXPECT_EQ(s.fatal->message, "Unable to open jet.dat");
  EXPECT_EQ(s.fatal->exitStatus, 255);
  aerodata::AirwayLines l = aerodata::readAirway(AirwayKind::Jet, "J080", 0);
  ASSERT_TRUE(l.fatal);
  EXPECT_EQ(l.fatal->message, "Can't open jet.dat, err=2");
}

}  // namespace
