// The cruise altitude legtune takes from the shell's one argument.
#include "legtune/command_line.h"

#include <gtest/gtest.h>

#include <string>

using legtune::cruiseAltitudeOf;

namespace {

struct AltitudeCase {
  std::string argument;
  int32_t feet;
};

TEST(CruiseAltitude, IsTheNumberTheOnlyArgumentStartsWith) {
  const AltitudeCase cases[] = {
      {"8500", 8500},
      {"08500", 8500},
      {"99999", 99999},
      {"+8500", 8500},
      {"-1", -1},
      {"-0", 0},
      {"  8500", 8500},
      {" \t\n\v\f\r8500", 8500},  // the C library's white space, and only that
      {"\xA0"
       "5",
       0},
      {" -5", -5},
      {"8500ft", 8500},
      {"85 00", 85},
      {"8500.9", 8500},
      {"1e4", 1},
      {"0x10", 0},
      {"", 0},
      {"abc", 0},
      {"+", 0},
      {"-", 0},
      {"- 5", 0},
      {"++5", 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},  // beyond 32 bits: held at the limit
      {"99999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999999999999", -2147483647 - 1},
  };
  for (const AltitudeCase& c : cases) {
    const char* argv[] = {"legtune.exe", c.argument.c_str()};
    EXPECT_EQ(cruiseAltitudeOf(2, argv), c.feet) << '"' << c.argument << '"';
  }
}

TEST(CruiseAltitude, IsZeroWithoutExactlyOneArgument) {
  const char* argv[] = {"legtune.exe", "8500", "9500"};
  EXPECT_EQ(cruiseAltitudeOf(1, argv), 0);
  EXPECT_EQ(cruiseAltitudeOf(3, argv), 0);
}

}  // namespace
