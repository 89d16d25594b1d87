// The winds saved from the rows: the limits of a wind, a wind staying in effect, and what
// is kept when a row's wind is out of range.
#include "legtune/saved_winds.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/plan/work_files.h"
#include "legtune/row_texts.h"
#include "tests/support/case_names.h"

using common::WindEntry;
using legtune::RowWinds;
using legtune::windsOfRows;
using legtune::withWind;

namespace {

const std::string kOrigin = "KFIX       AIRPORT    38.5000    121.5000";
const std::string kNavaid = "N01        VORTAC     38.0100    120.9900";
const std::string kFix = "WESTY      INTX-RP    38.0200    120.9800";

// Padding to 51 puts the direction at columns 51 to 53, and the 11 blanks then put the velocity at
// 65. This holds only for a direction of three characters; a longer one pushes the velocity right.
std::string windRow(const std::string& row, const std::string& dir, const std::string& vel) {
  std::string text = row;
  text.resize(51, ' ');
  return text + dir + std::string(11, ' ') + vel;
}

// Lookup from inside gtest would not find this operator, as WindEntry belongs to another
// namespace, so the tests compare with == themselves inside EXPECT_TRUE.
bool operator==(const WindEntry& a, const WindEntry& b) {
  return a.ident == b.ident && a.windDir == b.windDir && a.windVel == b.windVel;
}

// Both numbers are text padded to three characters, just as they stand in the row.
struct Limit {
  const char* dir;
  const char* vel;
  bool accepted;
};

void PrintTo(const Limit& c, std::ostream* os) { *os << c.dir << " at " << c.vel; }

class WindLimits : public ::testing::TestWithParam<Limit> {};

TEST_P(WindLimits, DirectionUpTo360AndVelocityUpTo200) {
  const Limit& limit = GetParam();
  const RowWinds saved = windsOfRows({kOrigin, windRow(kNavaid, limit.dir, limit.vel), kFix});
  if (limit.accepted) {
    EXPECT_EQ(saved.invalidRow, -1);
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(saved.winds.size(), 3u);
    EXPECT_EQ(saved.winds[1].windDir, std::atoi(limit.dir));
    EXPECT_EQ(saved.winds[1].windVel, std::atoi(limit.vel));
  } else {
    EXPECT_EQ(saved.invalidRow, 1);
    ASSERT_EQ(saved.winds.size(), 1u);  // the rows before the invalid one
    // Direction 0 with velocity -1 means no wind has been entered yet, unlike an entered calm,
    // which is 0 and 0.
    EXPECT_TRUE(saved.winds[0] == (WindEntry{"KFIX", 0, -1}));
  }
}

// 361 at 10 and 270 at 201 each break one limit alone, so neither check can hide the loss of the
// other.
INSTANTIATE_TEST_SUITE_P(Limits, WindLimits,
                         ::testing::Values(Limit{"360", "200", true}, Limit{"  0", "  0", true},
                                           Limit{"361", " 10", false}, Limit{"270", "201", false},
                                           Limit{"999", "999", false}),
                         namedAsPrinted);

// The 250 entered at WESTY carries over the next two rows with velocity -1, until 90 at 5 replaces
// it for the last row.
TEST(SavedWinds, AWindStaysInEffectWithVelocityMinusOneUntilAnotherIsEntered) {
  const RowWinds saved = windsOfRows({kOrigin, kNavaid, windRow(kFix, "250", " 30"), kNavaid, kFix,
                                      windRow(kNavaid, " 90", "  5"), kFix});
  EXPECT_EQ(saved.invalidRow, -1);
  const std::vector<WindEntry> expected = {{"KFIX", 0, -1},  {"N01", 0, -1},     {"WESTY", 250, 30},
                                           {"N01", 250, -1}, {"WESTY", 250, -1}, {"N01", 90, 5},
                                           {"WESTY", 90, -1}};
  ASSERT_EQ(saved.winds.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(saved.winds[i] == expected[i]) << i;
}

// The row ends right after its direction, so the velocity field is absent altogether. The 120 is
// dropped and the origin's 200 stays in effect.
TEST(SavedWinds, ADirectionWithoutAVelocityIsNoWind) {
  std::string directionOnly = kFix;
  directionOnly.resize(51, ' ');
  directionOnly += "120";
  const RowWinds saved = windsOfRows({windRow(kOrigin, "200", " 15"), directionOnly});
  ASSERT_EQ(saved.winds.size(), 2u);
  EXPECT_TRUE(saved.winds[1] == (WindEntry{"WESTY", 200, -1}));
}

TEST(SavedWinds, ARowReadBackWithItsTrailingBlanksKeepsItsIdent) {
  std::string row = withWind(kNavaid, 10, 20);
  // Adds blanks past the velocity, which ends at column 67.
  row.resize(74, ' ');
  const RowWinds saved = windsOfRows({row});
  ASSERT_EQ(saved.winds.size(), 1u);
  EXPECT_TRUE(saved.winds[0] == (WindEntry{"N01", 10, 20}));
}

// Twenty nines exceed even a 64-bit integer, so the row must be reported as invalid rather than
// wrap into an acceptable direction.
TEST(SavedWinds, AnOverlongNumberCannotOverflowTheWind) {
  const RowWinds saved = windsOfRows({windRow(kOrigin, "99999999999999999999", "1")});
  EXPECT_EQ(saved.invalidRow, 0);
}

}  // namespace
