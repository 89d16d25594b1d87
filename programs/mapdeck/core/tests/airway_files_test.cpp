// The cross-reference files and "lastshow.nav" read from memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "mapdeck/core/cross_reference.h"
#include "mapdeck/core/shown_airways.h"

namespace mapdeck {
namespace {

using Names = std::vector<std::string>;

// Each query reads a new source over the same text, so the expectations below don't depend on each
// other's order.
Names at(const std::string& xrf, const char* navaid) {
  return airwaysAtNavaid(aerodata::MemorySource(xrf), navaid);
}

TEST(CrossReference, ListsTheNavaidsAirwaysOnceForEachRunOfRepeats) {
  const std::string xrf =
      "ABC V016 1\r\n"
      "ABC V016 7\r\n"
      "XYZ V023 2\r\n"
      "ABC V023 3\r\n"
      "ABC V016 9\r\n"
      "AB  V099 4\r\n"
      "ABCD V100 5\r\n";
  // ABC's own entries run V016, V016, V023, V016. The first two fold into one, and the last is
  // listed again because V023 came between: the result is a list of runs, not a set.
  EXPECT_EQ(at(xrf, "ABC"), (Names{"V016", "V023", "V016"}));
  EXPECT_EQ(at(xrf, "XYZ"), (Names{"V023"}));
  // AB is matched as a whole field. A prefix match would also pick up the entries of ABC and ABCD.
  EXPECT_EQ(at(xrf, "AB"), (Names{"V099"}));
  EXPECT_EQ(at(xrf, "QQQ"), Names{});
}

TEST(CrossReference, RepeatsCountOnlyAmongTheNavaidsOwnEntries) {
  // Another navaid's entry between two of V016 does not make it a new run.
  EXPECT_EQ(at("ABC V016 1\nXYZ V023 2\nABC V016 3\n", "ABC"), (Names{"V016"}));
}

TEST(CrossReference, DamagedFilesGiveBoundedNames) {
  // The array holds a NUL inside the airway name, so the case below passes sizeof minus one as the
  // length. Building the string from the pointer alone would stop at that NUL.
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
  // All cases ask for ABC. The entry cut short lacks its third field and gives no airway, while
  // the complete one before it is still kept.
  for (const auto& c : cases) EXPECT_EQ(at(c.xrf, "ABC"), c.expected) << c.what;
}

// Blank lines and leading spaces separate names without producing empty ones.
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
  for (const auto& c : cases)
    EXPECT_EQ(readShownAirways(aerodata::MemorySource(c.file)), c.expected) << c.file;
}

// Memory that remembers the furthest byte asked for.
class WatchedSource : public aerodata::MemorySource {
 public:
  using MemorySource::MemorySource;
  // Notes the end of the range asked for, not of the bytes delivered, so a large request counts in
  // full even where the data ends sooner.
  std::size_t readAt(std::int64_t pos, void* out, std::size_t n) const override {
    furthest = std::max(furthest, pos + static_cast<std::int64_t>(n));
    return MemorySource::readAt(pos, out, n);
  }
  // Mutable because readAt is const in the base class.
  mutable std::int64_t furthest = 0;
};

std::string numberedAirways(int count) {
  std::string file;
  for (int i = 1; i <= count; ++i) file.append("V").append(std::to_string(i)).append("\n");
  return file;
}

TEST(ShownAirways, ReadsNoFurtherThanTheAirwaysOneDrawingShows) {
  const struct {
    int lines;
    std::size_t expected;
  } cases[] = {{49, 49}, {50, 50}, {51, 50}, {100000, 50}};
  for (const auto& c : cases) {
    const std::string file = numberedAirways(c.lines);
    const Names names = readShownAirways(aerodata::MemorySource(file));
    ASSERT_EQ(names.size(), c.expected) << c.lines;
    EXPECT_EQ(names.front(), "V1");
    // Line i holds "V" and i, so the last name shows which line the reading stopped at: V50 for
    // the 100000-line file.
    EXPECT_EQ(names.back(), std::string("V").append(std::to_string(c.expected))) << c.lines;
  }
}

TEST(ShownAirways, AHugeFileIsReadOnlyAsFarAsTheFiftiethName) {
  const std::string file = numberedAirways(100000);  // about 700 KB
  const WatchedSource source(file);
  EXPECT_EQ(readShownAirways(source).size(), kShownAirwaysLimit);
  // One read buffer past the fiftieth name at most.
  EXPECT_LE(source.furthest, 8192);
}

}  // namespace
}  // namespace mapdeck
