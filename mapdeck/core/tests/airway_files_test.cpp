// The cross-reference files and "lastshow.nav" read from memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdeck/core/cross_reference.h"
#include "mapdeck/core/shown_airways.h"

namespace mapdeck {
namespace {

using Names = std::vector<std::string>;

Names at(const std::string& xrf, const char* navaid) { return airwaysAtNavaid(aerodata::MemorySource(xrf), navaid); }

TEST(CrossReference, ListsTheNavaidsAirwaysOnceForEachRunOfRepeats) {
  const std::string xrf =
      "ABC V016 1\r\n"
      "ABC V016 7\r\n"
      "XYZ V023 2\r\n"
      "ABC V023 3\r\n"
      "ABC V016 9\r\n"
      "AB  V099 4\r\n"
      "ABCD V100 5\r\n";
  EXPECT_EQ(at(xrf, "ABC"), (Names{"V016", "V023", "V016"}));
  EXPECT_EQ(at(xrf, "XYZ"), (Names{"V023"}));
  EXPECT_EQ(at(xrf, "AB"), (Names{"V099"}));
  EXPECT_EQ(at(xrf, "QQQ"), Names{});
}

TEST(CrossReference, RepeatsCountOnlyAmongTheNavaidsOwnEntries) {
  // Another navaid's entry between two of V016 does not make it a new run.
  EXPECT_EQ(at("ABC V016 1\nXYZ V023 2\nABC V016 3\n", "ABC"), (Names{"V016"}));
}

TEST(CrossReference, DamagedFilesGiveBoundedNames) {
  constexpr char kBinary[] = "ABC \0\xff\x01 1\n";
  const struct {
    const char* what;
    std::string xrf;
    Names expected;
  } cases[] = {
      {"empty", "", {}},
      {"an entry cut short at the end", "ABC V016 1\nABC V023", {"V016"}},
      {"long airway name cut to five", "ABC J1234567 1\n", {"J1234"}},
      {"long navaid field matches nothing", "ABCDEFGHIJ V016 1\n", {}},
      {"tabs and bare line feeds", "ABC\tV016\t1\nABC\tJ005\t2", {"V016", "J005"}},
      {"binary bytes", std::string(kBinary, sizeof kBinary - 1), {std::string("\0\xff\x01", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(at(c.xrf, "ABC"), c.expected) << c.what;
}

TEST(ShownAirways, ReadsEveryNameCutToFiveCharacters) {
  const struct {
    std::string file;
    Names expected;
  } cases[] = {
      {"", {}},
      {"V016\nJ005\n", {"V016", "J005"}},
      {"V016\r\n\r\n  J005", {"V016", "J005"}},
      {"V0123456789\n", {"V0123"}},
  };
  for (const auto& c : cases) EXPECT_EQ(readShownAirways(aerodata::MemorySource(c.file)), c.expected) << c.file;
}

}  // namespace
}  // namespace mapdeck
