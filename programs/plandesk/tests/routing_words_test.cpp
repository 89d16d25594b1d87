// The routing words routegen is started with.
#include "plandesk/route_verification.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

using plandesk::routingWords;

namespace {

struct WordsCase {
  const char* what;
  std::string routing;
  std::vector<std::string> words;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.what; }

class RoutingWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(RoutingWords, AreRunsOfCodes33To127) {
  EXPECT_EQ(routingWords(GetParam().routing), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Routings, RoutingWords,
    ::testing::Values(WordsCase{"empty", "", {}}, WordsCase{"blanks only", "      ", {}},
                      WordsCase{"blanks between", "LAX V16  BOS", {"LAX", "V16", "BOS"}},
                      WordsCase{"tab and control codes between",
                                "  LAX\tV16\x01"
                                "BOS  ",
                                {"LAX", "V16", "BOS"}},
                      // characters above 127 separate words, as blanks do
                      WordsCase{"codes above 127 between",
                                "LAX\xB3V16\xFF"
                                "BOS",
                                {"LAX", "V16", "BOS"}},
                      WordsCase{"NUL between", std::string("LAX\0V16", 7), {"LAX", "V16"}},
                      // shell syntax is only text: one word each, passed as it is
                      WordsCase{"shell syntax",
                                ";rm -rf $(x) `y` | z & >f",
                                {";rm", "-rf", "$(x)", "`y`", "|", "z", "&", ">f"}}),
    namedAsPrinted);

TEST(RoutingWords, JoinAcrossTheTwoLinesWithoutASeparator) {
  std::string line1(70, ' ');
  std::string line2(77, ' ');
  line1.replace(63, 7, "LAX V16");  // V16 ends in the last cell of routing1
  line2.replace(0, 4, "BOS ");
  EXPECT_EQ(routingWords(line1 + line2), (std::vector<std::string>{"LAX", "V16BOS"}));
}

}  // namespace
