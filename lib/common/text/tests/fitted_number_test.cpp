#include "common/text/fitted_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "tests/support/case_names.h"

namespace {

struct FitCase {
  double value;
  int width, decimals, room;
  const char* text;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << std::setprecision(12);
  if (c.value < 0)
    *os << "minus " << -c.value;
  else
    *os << c.value;
  *os << " in " << c.room << " as " << c.width << " " << c.decimals;
}

class FittedNumber : public testing::TestWithParam<FitCase> {};

TEST_P(FittedNumber, StaysInItsRoomAndTrue) {
  const FitCase& c = GetParam();
  EXPECT_EQ(common::fittedNumber(c.value, c.width, c.decimals, c.room), c.text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, FittedNumber,
    testing::Values(FitCase{23.94, 5, 1, 5, " 23.9"}, FitCase{999.94, 5, 1, 5, "999.9"},
                    FitCase{999.96, 5, 1, 5, " 1000"}, FitCase{-99.94, 5, 1, 5, "-99.9"},
                    FitCase{-99.96, 5, 1, 5, " -100"}, FitCase{-9999.4, 5, 1, 5, "-9999"},
                    FitCase{-9999.6, 5, 1, 5, "<-999"}, FitCase{99999.4, 5, 1, 5, "99999"},
                    FitCase{99999.6, 5, 1, 5, ">9999"}, FitCase{12345.6, 6, 1, 6, " 12346"},
                    FitCase{1e7, 6, 1, 6, ">99999"}, FitCase{kInf, 5, 1, 5, ">9999"},
                    FitCase{-kInf, 5, 1, 5, "<-999"}, FitCase{std::nan(""), 5, 1, 5, "*****"},
                    FitCase{1234, 3, 0, 3, ">99"}, FitCase{25.2, 3, 1, 10, "25.2"},
                    FitCase{2147483647.0, 3, 1, 10, "2147483647"},
                    FitCase{1e40, 3, 1, 10, ">999999999"}),
    namedAsPrinted);

}  // namespace
