#include "common/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/plan/flight_args.h"
#include "common/text/text_fields.h"

namespace common {
namespace {

// What atoi/atof give for a text, and what the strict readers make of the whole text
// (nullopt: refused).
struct NumberCase {
  const char* text;
  std::int32_t leadingInt;
  double leadingReal;
  std::optional<std::int32_t> wholeInt;
  std::optional<double> wholeReal;
};

const NumberCase kCases[] = {
    {"120", 120, 120, 120, 120},
    {"  -15", -15, -15, -15, -15},
    {"\t+8500", 8500, 8500, 8500, 8500},
    {"9.5", 9, 9.5, std::nullopt, 9.5},
    {".5", 0, 0.5, std::nullopt, 0.5},
    {"5.", 5, 5, std::nullopt, 5},
    {"-1.25e2", -1, -125, std::nullopt, -125},
    {"1E+3", 1, 1000, std::nullopt, 1000},
    {"2e", 2, 2, std::nullopt, std::nullopt},  // an "e" without digits ends the number
    {"3e-x", 3, 3, std::nullopt, std::nullopt},
    {"12abc", 12, 12, std::nullopt, std::nullopt},
    {"", 0, 0, std::nullopt, std::nullopt},
    {"   ", 0, 0, std::nullopt, std::nullopt},
    {"-", 0, 0, std::nullopt, std::nullopt},
    {".", 0, 0, std::nullopt, std::nullopt},
    {"+.e5", 0, 0, std::nullopt, std::nullopt},
    {"abc", 0, 0, std::nullopt, std::nullopt},
    // Not numbers to the C runtime of old, whatever a newer strtod makes of them.
    {"NAN", 0, 0, std::nullopt, std::nullopt},
    {"nan(1)", 0, 0, std::nullopt, std::nullopt},
    {"INF", 0, 0, std::nullopt, std::nullopt},
    {"-INFINITY", 0, 0, std::nullopt, std::nullopt},
    {"0x10", 0, 0, std::nullopt, std::nullopt},
    {"0x1p3", 0, 0, std::nullopt, std::nullopt},
    {"-0X1P3", 0, -0.0, std::nullopt, std::nullopt},
    // Beyond the ranges: integers saturate, reals go to HUGE_VAL or 0; strict readers refuse.
    {"2147483647", INT32_MAX, 2147483647.0, INT32_MAX, 2147483647.0},
    {"-2147483648", INT32_MIN, -2147483648.0, INT32_MIN, -2147483648.0},
    {"2147483648", INT32_MAX, 2147483648.0, std::nullopt, 2147483648.0},
    {"-99999999999999999999", INT32_MIN, -1e20, std::nullopt, -1e20},
    {"1e999", 1, HUGE_VAL, std::nullopt, std::nullopt},
    {"-1e999", -1, -HUGE_VAL, std::nullopt, std::nullopt},
    {"1e-999", 1, 0, std::nullopt, 0},
    {"0.000e999999999999", 0, 0, std::nullopt, 0},
};

TEST(NumberText, ReadsAsTheCRuntimeDid) {
  for (const NumberCase& c : kCases) {
    EXPECT_EQ(leadingInteger(c.text), c.leadingInt) << '"' << c.text << '"';
    EXPECT_EQ(leadingReal(c.text), c.leadingReal) << '"' << c.text << '"';
    std::int32_t i = -7;
    EXPECT_EQ(wholeInteger(c.text, i), c.wholeInt.has_value()) << '"' << c.text << '"';
    if (c.wholeInt) {
      EXPECT_EQ(i, *c.wholeInt) << '"' << c.text << '"';
    }
    double d = -7;
    EXPECT_EQ(wholeReal(c.text, d), c.wholeReal.has_value()) << '"' << c.text << '"';
    if (c.wholeReal) {
      EXPECT_DOUBLE_EQ(d, *c.wholeReal) << '"' << c.text << '"';
    }
  }
}

TEST(NumberText, LongDigitRunsNeitherOverflowNorLoseTheEnd) {
  std::string digits(5000, '9');
  EXPECT_EQ(leadingInteger(digits), INT32_MAX);
  EXPECT_EQ(leadingReal(digits), HUGE_VAL);
  EXPECT_EQ(leadingReal("0." + std::string(5000, '0') + "1e5000"), 0.1);
  EXPECT_EQ(realLength(digits + "x"), digits.size());
}

TEST(NumberText, FieldReadersKeepTheirStrictness) {
  float f = -7;
  int i = -7;
  EXPECT_TRUE(parseFloatField(" 118.4081 ", f));
  EXPECT_FLOAT_EQ(f, 118.4081f);
  EXPECT_TRUE(parseIntField(" -14 ", i));
  EXPECT_EQ(i, -14);
  for (const char* bad : {"NAN", "inf", "0x1p3", "1e39", "12 3", "1,5"}) {
    EXPECT_FALSE(parseFloatField(bad, f)) << bad;
    EXPECT_FALSE(parseIntField(bad, i)) << bad;
  }
  EXPECT_FALSE(parseIntField("0x10", i));
  EXPECT_FALSE(parseIntField("1e3", i));
}

TEST(TextFields, TrimsCutCodes32AndBelowOnly) {
  struct Case {
    std::string text, trailing, bothEnds;
  };
  const Case cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {" A B \x01\x1F ", " A B", "A B"},
      {std::string("\0\tX\0\r\n", 6), std::string("\0\tX", 3), "X"},
      {"!x!", "!x!", "!x!"},                    // code 33 is text
      {"\xA0X\xFF", "\xA0X\xFF", "\xA0X\xFF"},  // so is every code above 127
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimTrailing(c.text), c.trailing) << c.text;
    EXPECT_EQ(trimBothEnds(c.text), c.bothEnds) << c.text;
  }
}

TEST(NumberText, FlightFiguresOfNoNumberReadAsZero) {
  std::string words[7] = {"0x10", "INF", "1e3", "G", "NAN", "-0x5", "NAN"};
  char* args[7];
  for (int k = 0; k < 7; ++k) args[k] = words[k].data();
  FlightParams p = parseFlightArgs(args);
  EXPECT_EQ(p.altitude, 0);
  EXPECT_EQ(p.airspeed, 0);
  EXPECT_EQ(p.fuelAmount, 1);  // atol stops at the "e"
  EXPECT_EQ(p.climbSpeed, 0);
  EXPECT_EQ(p.climbRate, 0);
  EXPECT_EQ(p.fuelRate, 0.0f);
  words[6] = "INFINITY";
  EXPECT_EQ(parseFlightArgs(args).fuelRate, 0.0f);
  words[6] = "1e999";  // a real number past every range is held at the largest rate
  EXPECT_TRUE(std::isfinite(parseFlightArgs(args).fuelRate));
}

}  // namespace
}  // namespace common
