// The routing cells F6 writes: the words in reverse order over routing1 and routing2.
#include "plandesk/plan_reversal.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <string>

using plandesk::reversedRoutingCells;
using plandesk::reversedRoutingFits;

namespace {

constexpr size_t kLine1 = 70, kCells = 147;

// The joined cells of the two lines with the text from the first cell of each line.
std::string lines(const std::string& line1, const std::string& line2 = "") {
  std::string cells(kCells, ' ');
  cells.replace(0, line1.size(), line1);
  cells.replace(kLine1, line2.size(), line2);
  return cells;
}

// n words "Wxx" of three characters, numbered from 1: "W01 W02 ...".
std::string numberedWords(int from, int to, int step) {
  std::string text;
  for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
    if (!text.empty()) text += ' ';
    text.append(i < 10 ? "W0" : "W").append(std::to_string(i));
  }
  return text;
}

struct ReversalCase {
  const char* what;
  std::string routing;
  std::string cells;
};

void PrintTo(const ReversalCase& c, std::ostream* os) { *os << c.what; }

class ReversedRouting : public ::testing::TestWithParam<ReversalCase> {};

TEST_P(ReversedRouting, WritesTheWordsBackwards) {
  EXPECT_EQ(reversedRoutingCells(GetParam().routing), GetParam().cells) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Routings, ReversedRouting,
    ::testing::Values(
        ReversalCase{"one airway", "SFO V23 LAX", lines("LAX V23 SFO ")},
        ReversalCase{"empty", "", lines("")},
        ReversalCase{"runs of blanks and controls become one blank", "  SFO \t\x01V23   LAX",
                     lines("LAX V23 SFO ")},
        // codes above 127 belong to words here
        ReversalCase{"high characters are word characters", "SF\xB3O LAX", lines("LAX SF\xB3O ")},
        // 17 words of 4 cells reach column 77 (the 17th ends in column 76, its blank in 77);
        // the 18th would end past column 78, so it starts routing2
        ReversalCase{"continues on routing2", numberedWords(1, 20, 1),
                     lines(numberedWords(20, 4, -1) + " ", numberedWords(3, 1, -1) + " ")},
        // cursor on column 75 with a 3-letter word: 75 > 79 - 4 is false, it stays on line 1
        ReversalCase{"a word ending in column 77 stays on routing1",
                     "ABC " + std::string(62, 'X') + " Y",
                     lines("Y " + std::string(62, 'X') + " ABC ")},
        ReversalCase{"one column later it moves", "ABC " + std::string(63, 'X') + " Y",
                     lines("Y " + std::string(63, 'X') + " ", "ABC ")},
        // a word spanning both lines is kept whole: first, it flows on from routing1 into
        // routing2; after another word it starts routing2 and is cut at its last cell
        ReversalCase{"a first word longer than routing1", std::string(80, 'A'),
                     lines(std::string(70, 'A'), std::string(10, 'A') + " ")},
        ReversalCase{"a later word longer than routing1", std::string(80, 'A') + " B",
                     lines("B ", std::string(77, 'A'))}),
    namedAsPrinted);

TEST(ReversedRouting, TwiceGivesTheRoutingBackWithSingleBlanks) {
  const std::string routing = "SFO  V23 LAX   J5    BOS";
  const std::string once = reversedRoutingCells(routing);
  EXPECT_EQ(reversedRoutingCells(once), lines("SFO V23 LAX J5 BOS "));
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(ReversedRouting, NothingRunsPastRouting2) {
  // 37 words of 3 letters fill all 147 cells; reversed, routing1 takes 17 of them and
  // leaves its last cells free, so the last word is cut at routing2's last cell.
  std::string routing = repeated("ABC ", 37);
  routing.pop_back();
  EXPECT_EQ(reversedRoutingCells(routing), lines(repeated("ABC ", 17), repeated("ABC ", 19) + "A"));
}

struct FitCase {
  const char* what;
  std::string routing;
  bool fits;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class ReversedRoutingFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ReversedRoutingFit, OnlyWhenNoCharacterIsLeftOut) {
  EXPECT_EQ(reversedRoutingFits(GetParam().routing), GetParam().fits) << GetParam().what;
}

// Reversed, 36 words "ABC" take 17 words of routing1 (two cells left free) and 19 of
// routing2, leaving one cell: a last word of one letter fills it, one of two does not fit.
INSTANTIATE_TEST_SUITE_P(
    Routings, ReversedRoutingFit,
    ::testing::Values(
        FitCase{"empty", "", true}, FitCase{"one airway", "SFO V23 LAX", true},
        FitCase{"continues on routing2", numberedWords(1, 20, 1), true},
        FitCase{"a first word longer than routing1 flows on", std::string(80, 'A'), true},
        FitCase{"the last cell taken", "A" + repeated(" ABC", 36), true},
        FitCase{"one character past the last cell", "AB" + repeated(" ABC", 36), false},
        FitCase{"a later word longer than routing1", std::string(80, 'A') + " B", false},
        FitCase{"37 words of 3 letters", repeated("ABC ", 37), false}),
    namedAsPrinted);

}  // namespace
