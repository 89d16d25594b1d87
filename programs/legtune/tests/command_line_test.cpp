// The cruise altitude and the departure time legtune takes from the shell's arguments.
#include "legtune/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using legtune::cruiseAltitudeOf;
using legtune::departureOf;

namespace {

// Checks how the text after the program's name becomes a cruise altitude in feet and a departure
// in minutes after midnight. Each test hands over a hand-built argv together with a count, and the
// count decides how many of its words are seen. Text without a leading number gives altitude 0,
// while an unusable time gives no value at all.
struct AltitudeCase {
  std::string argument;
  int32_t feet;
};

TEST(CruiseAltitude, IsTheNumberTheFirstArgumentStartsWith) {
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

// The count includes the program's name, so 2 and 3 stand for one and two arguments. With 1 or 4
// the altitude is 0, although argv[1] holds 8500 throughout.
TEST(CruiseAltitude, IsTheFirstOfOneOrTwoArgumentsAndZeroOtherwise) {
  const char* argv[] = {"legtune.exe", "8500", "1430", "9500"};
  EXPECT_EQ(cruiseAltitudeOf(1, argv), 0);
  EXPECT_EQ(cruiseAltitudeOf(2, argv), 8500);
  EXPECT_EQ(cruiseAltitudeOf(3, argv), 8500);  // the departure time after it
  EXPECT_EQ(cruiseAltitudeOf(4, argv), 0);
}

// Minutes are hours times 60 plus minutes: "905" is 9 * 60 + 5 = 545. Blanks around the time are
// accepted, a blank inside it or a letter after it is not, and 2400 is refused where 2359 is
// taken.
TEST(DepartureTime, IsTheSecondArgumentAsThePlanFormTakesIt) {
  struct Case {
    const char* argument;
    std::optional<int> minutes;
  } cases[] = {
      {"1430", 14 * 60 + 30},   {"14:30", 14 * 60 + 30}, {"0005", 5},        {"905", 9 * 60 + 5},
      {" 2359 ", 23 * 60 + 59}, {"!", std::nullopt},     {"", std::nullopt}, {"2400", std::nullopt},
      {"14 30", std::nullopt},  {"1430Z", std::nullopt},
  };
  for (const Case& c : cases) {
    const char* argv[] = {"legtune.exe", "8500", c.argument};
    EXPECT_EQ(departureOf(3, argv), c.minutes) << '"' << c.argument << '"';
  }
  const char* argv[] = {"legtune.exe", "8500", "1430", "x"};
  EXPECT_EQ(departureOf(2, argv), std::nullopt);  // none given
  EXPECT_EQ(departureOf(4, argv), std::nullopt);  // a word too many: none
}

}  // namespace
