/*
 * Checks how blank-separated fields are read from bytes as text, real or whole number, starting at
 * a given offset. Each read takes one field and reports success, so calls chain with && and stop
 * at the first failure. A refused field is used up all the same.
 */
#include "mapdeck/core/chart_field_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace mapdeck {
namespace {

TEST(ChartFieldReader, ReadsFieldsAcrossLinesAndCutsTexts) {
  // The second X of KLAXX is beyond the four characters asked for and is dropped with its field;
  // left behind, it would be taken for the latitude.
  const aerodata::MemorySource bytes("KLAXX  33.9425\r\n 118.4081 0 1 12091\r\n");
  ChartFieldReader in(bytes, 0);
  std::string ident;
  float lat = 0, lon = 0;
  int a = 0, b = 0, c = 0;
  ASSERT_TRUE(in.text(ident, 4) && in.real(lat) && in.real(lon) && in.whole(a) && in.whole(b) &&
              in.whole(c));
  EXPECT_EQ(ident, "KLAX");
  EXPECT_FLOAT_EQ(lat, 33.9425f);
  EXPECT_FLOAT_EQ(lon, 118.4081f);
  EXPECT_EQ(c, 12091);
  EXPECT_FALSE(in.text(ident, 4)) << "end of the file";
}

TEST(ChartFieldReader, RefusesWhatIsNoNumber) {
  struct Case {
    const char* text;
    bool whole, real;
  };
  // Sixty ones make about 1.1e59, too large for a float as well as an int, whereas 99999999999 is
  // too large only for an int.
  const std::string overLong(60, '1');
  const Case cases[] = {
      {"12", true, true},           {"-7", true, true},
      {"12abc", false, false},      {"abc", false, false},
      {"1.5", false, true},         {"nan", false, false},
      {"inf", false, false},        {"1e99", false, false},
      {"99999999999", false, true}, {overLong.c_str(), false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    const aerodata::MemorySource bytes(text);
    int i = 0;
    float f = 0;
    // Two readers, because each read moves its reader past the only field.
    ChartFieldReader a(bytes, 0), b(bytes, 0);
    EXPECT_EQ(a.whole(i), c.whole) << text;
    EXPECT_EQ(b.real(f), c.real) << text;
    EXPECT_EQ(a.position(), static_cast<std::int64_t>(text.size()))
        << "a refused field is consumed";
  }
}

TEST(ChartFieldReader, StartsPastTheEndOrAtANegativeOffsetWithNothingToRead) {
  const aerodata::MemorySource bytes("1 2 3");
  for (std::int64_t start : {std::int64_t{5}, std::int64_t{1000}, std::int64_t{-1}}) {
    ChartFieldReader in(bytes, start);
    int v = 0;
    EXPECT_FALSE(in.whole(v)) << start;
  }
}

}  // namespace
}  // namespace mapdeck
