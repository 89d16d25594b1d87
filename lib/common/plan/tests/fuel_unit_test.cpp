/*
 * Checks the unit name taken from the entry's first letter, and the suffix built from it.
 */
#include "common/plan/fuel_unit.h"

#include <gtest/gtest.h>

namespace {

TEST(FuelUnit, NamedFromItsFirstLetter) {
  struct Case {
    const char* entered;
    const char* name;
  } cases[] = {
      {"G", "GAL"}, {"Gallons", "GAL"}, {"P", "LB"}, {"Pounds", "LB"},
      {"L", "L"},   {"p", "p"},         {"", ""},    {"1", ""},
  };
  // Case matters: "p" keeps its own letter and does not become "LB", and a digit names no unit.
  for (const Case& c : cases) {
    EXPECT_EQ(common::fuelUnitName(c.entered), c.name) << c.entered;
    EXPECT_EQ(common::fuelUnitSuffix(c.entered), *c.name ? std::string(" ") + c.name : "")
        << c.entered;
  }
}

}  // namespace
