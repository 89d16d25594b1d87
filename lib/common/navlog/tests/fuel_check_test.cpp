/*
 * Checks fuelWarning against a table of fuel on board, trip fuel and hourly flow, with rows on
 * either side of each limit. The expected texts put the trip first, then the VFR reserve, then the
 * IFR one, and a single text comes back.
 */
#include "common/navlog/fuel_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace {

struct FuelCase {
  const char* what;
  int32_t onBoard;
  double trip;
  // At 0 both reserves are 0, so only the trip itself can run short.
  float perHour;
  const char* warning;
};

// googletest finds this by argument-dependent lookup and prints the words instead of raw bytes.
void PrintTo(const FuelCase& c, std::ostream* os) { *os << c.what; }

class FuelCheck : public testing::TestWithParam<FuelCase> {};

TEST_P(FuelCheck, WarnsOfTheFirstReserveShort) {
  const FuelCase& c = GetParam();
  // Compares characters, not pointers; a null result fails. Exactly 5 left at 10 an hour meets the
  // VFR reserve, so that row expects the IFR text.
  EXPECT_STREQ(common::fuelWarning(c.onBoard, c.trip, c.perHour), c.warning);
}

// The reserves at 10 an hour: 5 for 30 minutes (VFR), 7.5 for 45 (IFR).
INSTANTIATE_TEST_SUITE_P(
    Edges, FuelCheck,
    testing::Values(
        FuelCase{"trip more than on board", 40, 41.0, 10, "** INADEQUATE FUEL FOR TRIP **"},
        FuelCase{"trip exactly on board", 40, 40.0, 10, "** INADEQUATE FUEL FOR TRIP **"},
        FuelCase{"under a hundredth left", 40, 39.995, 10, "** INADEQUATE FUEL FOR TRIP **"},
        FuelCase{"a hundredth left", 40, 39.98, 10, "** INADEQUATE FUEL FOR VFR **"},
        FuelCase{"just under 30 minutes left", 40, 35.01, 10, "** INADEQUATE FUEL FOR VFR **"},
        FuelCase{"30 minutes left", 40, 35.0, 10, "** INADEQUATE FUEL FOR IFR **"},
        FuelCase{"just under 45 minutes left", 40, 32.51, 10, "** INADEQUATE FUEL FOR IFR **"},
        FuelCase{"45 minutes left", 40, 32.5, 10, ""}, FuelCase{"plenty left", 60, 23.9, 9.5f, ""},
        FuelCase{"no flow, a little left", 1, 0.0, 0, ""},
        FuelCase{"no flow, nothing on board", 0, 0.0, 0, "** INADEQUATE FUEL FOR TRIP **"},
        FuelCase{"pounds, 45 minutes at 60 an hour", 240, 195.0, 60, ""},
        FuelCase{"pounds, short of 45 minutes", 240, 196.0, 60, "** INADEQUATE FUEL FOR IFR **"}),
    namedAsPrinted);

}  // namespace
