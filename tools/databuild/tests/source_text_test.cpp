/*
 * Checks three small text helpers: splitting a line into tokens, folding text to upper-case ASCII,
 * and testing for an exact count of capital letters.
 */
#include "tools/databuild/source_text.h"

#include <gtest/gtest.h>

namespace databuild {
namespace {

TEST(SourceText, SplitsAtRunsOfBlanksTabsAndCarriageReturns) {
  std::string_view t[4];
  // The \r of a line end separates like a blank, so the last token is a clean KSFO.
  ASSERT_EQ(splitTokens("  1\t 13  1 KSFO\r", t, 4), 4u);
  EXPECT_EQ(t[0], "1");
  EXPECT_EQ(t[3], "KSFO");
  EXPECT_EQ(splitTokens("a b c d e f", t, 4), 4u) << "stops at the room it has";
  EXPECT_EQ(splitTokens(" \t ", t, 4), 0u);
}

// Both encodings go through one function: the pair C3 A9 is decoded as a single accented e, while
// a lone E9 is no valid UTF-8 and is taken as Latin-1.
TEST(SourceText, UpperAsciiFoldsAccentsAndDropsWhatTheScreenCannotShow) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"San Francisco Intl", "SAN FRANCISCO INTL"},
      {"San Jos\xC3\xA9", "SAN JOSE"},  // UTF-8 (the city source)
      {"Montr\xE9"
       "al",
       "MONTREAL"},                            // Latin-1 (apt.dat)
      {"Caf\xE2\x82\xAC Field", "CAF FIELD"},  // a code point beyond Latin-1
      {"  two   blanks\t\ttab  ", "TWO BLANKS TAB"},
      {"bell\x07here", "BELLHERE"},
      {"\xC3", "A"},  // a cut sequence: Latin-1 A-tilde
  };
  for (const Case& c : cases) EXPECT_EQ(upperAscii(c.in), c.out) << c.in;
}

TEST(SourceText, IsLettersWantsExactlyNUpperCaseLetters) {
  EXPECT_TRUE(isLetters("WESTY", 5));
  EXPECT_FALSE(isLetters("10002", 5));
  EXPECT_FALSE(isLetters("westy", 5));
  EXPECT_FALSE(isLetters("WEST", 5));
}

}  // namespace
}  // namespace databuild
