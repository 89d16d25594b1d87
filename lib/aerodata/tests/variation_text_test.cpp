// The variation as printed: the stored sign turned into the side a pilot reads on a chart.
#include "aerodata/variation_text.h"

#include <gtest/gtest.h>

namespace aerodata {
namespace {

TEST(VariationText, EastWestAndNone) {
  const struct {
    int westPositive;
    const char* text;
  } cases[] = {
      {-13, "13E"},  // San Francisco: magnetic north lies east of true north
      {14, "14W"},   // Boston
      {-5, "5E"},   {1, "1W"},   {0, "0"},
      {-90, "90E"}, {90, "90W"}, {-128, "128E"},  // the widest a record's byte can hold
  };
  for (const auto& c : cases) EXPECT_EQ(variationText(c.westPositive), c.text) << c.westPositive;
}

}  // namespace
}  // namespace aerodata
