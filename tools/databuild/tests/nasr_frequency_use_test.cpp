// The roles the subscription's FRQ.csv records give the airport they serve, in the forms the
// real file writes them.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/case_names.h"
#include "tools/databuild/nasr_frequency_use.h"

namespace {

using databuild::FrequencyUse;
using databuild::frequencyUseOf;

struct UseCase {
  const char* facilityType;
  const char* use;
  const char* remark;
  int row;
  bool primary, secondary;
  const char* facilityName;
};

void PrintTo(const UseCase& c, std::ostream* os) {
  *os << c.facilityType << " " << c.use << (*c.remark ? " with its remark" : "");
}

class FrequencyUseOf : public ::testing::TestWithParam<UseCase> {};

TEST_P(FrequencyUseOf, TheRowAndMarkOfARecord) {
  const UseCase& c = GetParam();
  const FrequencyUse use = frequencyUseOf(c.facilityType, c.use, c.remark);
  EXPECT_EQ(use.row, c.row);
  EXPECT_EQ(use.primary, c.primary);
  EXPECT_EQ(use.secondary, c.secondary);
  EXPECT_EQ(use.facilityName, c.facilityName);
}

constexpr const char* kHoustonRemark =
    "APCH/DEP SVC PRVDD BY HOUSTON ARTCC (ZHU) ON FREQS 127.65/285.475 (MOBILE RCAG).";
constexpr const char* kWhenClosedRemark =
    "APCH/DEP SVC PRVDD BY MEMPHIS ARTCC ON FREQS 128.475/377.15 (RUSSELLVILLE RCAG) WHEN "
    "RAZORBACK APCH CTL CLSD.";

INSTANTIATE_TEST_SUITE_P(
    RealForms, FrequencyUseOf,
    ::testing::Values(
        UseCase{"ATCT", "LCL/P", "", 54, true, false, ""},
        UseCase{"ATCT", "LCL/S", "", 54, false, true, ""},
        UseCase{"ATCT", "LCL/P IC", "", 54, true, false, ""},
        UseCase{"ATCT", "GND/P", "", 53, true, false, ""},
        UseCase{"ATCT", "CD/P", "", 52, true, false, ""},
        UseCase{"ATCT", "CD PRE TAXI CLNC", "", 52, false, false, ""},
        UseCase{"ATCT", "ATIS", "", 50, false, false, ""},
        UseCase{"ATCT", "D-ATIS", "", 50, false, false, ""},
        UseCase{"NON-ATCT", "CTAF", "", 51, true, false, ""},
        UseCase{"NON-ATCT", "UNICOM", "", 51, false, false, ""},
        UseCase{"TRACON", "APCH/P DEP/P", "", 55, true, false, ""},
        UseCase{"TRACON", "APCH/P DE/P", "", 55, true, false, ""},
        UseCase{"TRACON", "APCH/S DEP/S", "", 55, false, true, ""},
        UseCase{"TRACON", "APCH/P IC", "", 55, true, false, ""},
        UseCase{"ATCT-TRACON", "APCH/P DEP/P IC", "", 55, true, false, ""},
        UseCase{"TRACON", "DEP/P", "", 56, true, false, ""},
        UseCase{"TRACON", "CLASS B", "", 0, false, false, ""},
        UseCase{"TRACON", "CLASS B/S", "", 0, false, false, ""},
        UseCase{"ATCT-TRACON", "TRSA", "", 0, false, false, ""},
        UseCase{"TRACON", "KENT DP", "", 0, false, false, ""},
        UseCase{"TRACON", "GLASR STAR", "", 0, false, false, ""},
        UseCase{"TRACON", "EMERG", "", 0, false, false, ""},
        UseCase{"ASOS_AWOS", "RNT ASOS", "", 0, false, false, ""},
        UseCase{"RCAG", "MOBILE RCAG", kHoustonRemark, 55, true, false, "HOUSTON ARTCC"},
        UseCase{"RCAG", "RUSSELLVILLE RCAG", kWhenClosedRemark, 55, false, true, "MEMPHIS ARTCC"},
        UseCase{"RCAG", "MOBILE RCAG", "", 0, false, false, ""}),
    namedAsPrinted);

}  // namespace
