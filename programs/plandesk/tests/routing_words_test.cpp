// The routing words routegen is started with.
#include "plandesk/route_verification.h"

#include <gtest/gtest.h>

using plandesk::routingWords;

namespace {

struct WordsCase {
  std::string routing;
  std::vector<std::string> words;
};

class RoutingWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(RoutingWords, AreRunsOfCodes33To127) {
  EXPECT_EQ(routingWords(GetParam().routing), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Routings, RoutingWords,
    ::testing::Values(WordsCase{"", {}}, WordsCase{"      ", {}},
                      WordsCase{"LAX V16  BOS", {"LAX", "V16", "BOS"}},
                      WordsCase{"  LAX\tV16\x01"
                                "BOS  ",
                                {"LAX", "V16", "BOS"}},
                      // characters above 127 separate words, as blanks do
                      WordsCase{"LAX\xB3V16\xFF"
                                "BOS",
                                {"LAX", "V16", "BOS"}},
                      WordsCase{std::string("LAX\0V16", 7), {"LAX", "V16"}},
                      // shell syntax is only text: one word each, passed as it is
                      WordsCase{";rm -rf $(x) `y` | z & >f",
                                {";rm", "-rf", "$(x)", "`y`", "|", "z", "&", ">f"}}));

TEST(RoutingWords, JoinAcrossTheTwoLinesWithoutASeparator) {
  std::string line1(70, ' ');
  std::string line2(77, ' ');
  line1.replace(63, 7, "LAX V16");  // V16 ends in the last cell of routing1
  line2.replace(0, 4, "BOS ");
  EXPECT_EQ(routingWords(line1 + line2), (std::vector<std::string>{"LAX", "V16BOS"}));
}

}  // namespace
