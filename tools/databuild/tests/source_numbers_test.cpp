// The number fields of the sources read by the suite's one number reader
// (common/text/number_text.h): a field is a number only when all of it is a decimal number
// within range. A line of the X-Plane files with a field of no number is skipped; a field of
// the subscription that is no number reads as no value.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tools/databuild/nasr_fields.h"
#include "tools/databuild/source_parsers.h"

namespace databuild {
namespace {

struct SourceNumberCase {
  const char* text;
  std::optional<double> real;           // read as a real field; nullopt: refused
  std::optional<std::int32_t> integer;  // read as an integer field
};

const SourceNumberCase kSourceNumbers[] = {
    {"37.5", 37.5, std::nullopt},
    {"-122.25", -122.25, std::nullopt},
    {"+5", 5, 5},
    {"0010", 10, 10},
    {"-42", -42, -42},
    {"4.2", 4.2, std::nullopt},
    {"12x", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1e400", std::nullopt, std::nullopt},
    {"1e999", std::nullopt, std::nullopt},
    {"-1e999", std::nullopt, std::nullopt},
    {"nan(", std::nullopt, std::nullopt},
    // No numbers, whatever from_chars makes of them: a NaN or an infinity would pass where no
    // range check stands (a navaid's frequency and variation).
    {"nan", std::nullopt, std::nullopt},
    {"NaN", std::nullopt, std::nullopt},
    {"-nan", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"-inf", std::nullopt, std::nullopt},
    {"infinity", std::nullopt, std::nullopt},
    {"+-5", std::nullopt, std::nullopt},  // one sign only
    // Integers end at 32 bits; a real too small for a double is zero, as strtod has it.
    {"2147483647", 2147483647.0, INT32_MAX},
    {"2147483648", 2147483648.0, std::nullopt},
    {"99999999999999999999999", 1e23, std::nullopt},
    {"1e-999", 0.0, std::nullopt},
};

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// nav.dat rows carry a real (the variation) and an integer (the elevation) the reader keeps as
// they are; a row whose field is no number is skipped.
TEST(SourceNumbers, AnXPlaneLineWithAFieldOfNoNumberIsSkipped) {
  for (const SourceNumberCase& c : kSourceNumbers) {
    SCOPED_TRACE(quoted(c.text));
    ScratchDir dir;
    ScratchDir::write("nav.dat", std::string("I\r\n810 Version\r\n") + "3 37.6 -122.3 7 11580 40 " +
                                     c.text + " VAR SAN FRANCISCO VOR-DME\r\n" + "3 37.6 -122.3 " +
                                     c.text + " 11580 40 17.0 ELV SAN FRANCISCO VOR-DME\r\n99\r\n");
    std::vector<SourceNavaid> out;
    ParseResult r = readNavaidSource("nav.dat", out);
    ASSERT_TRUE(r.ok) << r.error;
    std::size_t kept = (c.real ? 1 : 0) + (c.integer ? 1 : 0);
    ASSERT_EQ(out.size(), kept);
    EXPECT_EQ(r.skipped, 2 - kept);
    std::size_t next = 0;
    if (c.real) {
      EXPECT_EQ(out[next].ident, "VAR");
      EXPECT_DOUBLE_EQ(out[next++].variation, *c.real);
    }
    if (c.integer) {
      EXPECT_EQ(out[next].ident, "ELV");
      EXPECT_EQ(out[next].elevation, *c.integer);
    }
  }
}

// A subscription field is read between its blanks; an empty or blank field is no number.
TEST(SourceNumbers, ASubscriptionFieldOfNoNumberReadsAsNone) {
  for (const SourceNumberCase& c : kSourceNumbers) {
    for (const std::string& field : {std::string(c.text), " " + std::string(c.text) + "\t "}) {
      double value = -7;
      EXPECT_EQ(fieldNumber(field, value), c.real.has_value()) << quoted(field);
      if (c.real) {
        EXPECT_DOUBLE_EQ(value, *c.real) << quoted(field);
      }
    }
  }
  for (const char* blank : {"", " ", "\t", "   "}) {
    double value = -7;
    EXPECT_FALSE(fieldNumber(blank, value)) << quoted(blank);
  }
  LatLon pos;
  EXPECT_FALSE(fieldPosition("nan", "-122.3", pos));
  EXPECT_FALSE(fieldPosition("37.6", "", pos));
  ASSERT_TRUE(fieldPosition(" 37.6", "-122.3 ", pos));
  EXPECT_DOUBLE_EQ(pos.lat, 37.6);
}

}  // namespace
}  // namespace databuild
