// "info.dft" as the shell reads and writes it: ten words, then the line of field 13.
#include "plandesk/defaults_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/case_names.h"

using plandesk::DefaultValues;
using plandesk::formatDefaults;
using plandesk::parseDefaults;
using plandesk::storedValue;

namespace {

DefaultValues parse(const std::string& text) {
  std::string bytes = text;
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (bytes.empty()) file = std::fopen("/dev/null", "rb");
  DefaultValues values = parseDefaults(file);
  std::fclose(file);
  return values;
}

struct ParseCase {
  const char* what;
  std::string file;
  // fields 4..14
  std::array<std::string, 11> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class ParseDefaults : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDefaults, GivesEachFieldItsValue) {
  const ParseCase& c = GetParam();
  DefaultValues v = parse(c.file);
  for (int field = 4; field <= 14; ++field)
    EXPECT_EQ(v.of(field), c.expected[static_cast<size_t>(field - 4)])
        << c.what << ", field " << field;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseDefaults,
    ::testing::Values(
        ParseCase{"as written, CR LF",
                  "C172 N123AB 085 120 60 G 080 0500 9.5 \r\n555-1234\r\nJOHN Q PILOT\r\n",
                  {"C172", "N123AB", "085", "120", "60", "G", "080", "0500", "9.5", "JOHN Q PILOT",
                   "555-1234"}},
        ParseCase{"LF only, empty values as !",
                  "! ! 085 120 ! ! 080 0500 ! \n!\n!\n",
                  {"!", "!", "085", "120", "!", "!", "080", "0500", "!", "!", "!"}},
        ParseCase{"third line missing: field 13 keeps the form",
                  "A B 085 120 60 G 080 0500 9.5\nPHONE\n",
                  {"A", "B", "085", "120", "60", "G", "080", "0500", "9.5", "", "PHONE"}},
        ParseCase{"fewer words on line 1 take the next lines' words",
                  "A B 085 120 60 G 080\n0500 9.5\nPHONE\nPILOT NAME\n",
                  {"A", "B", "085", "120", "60", "G", "080", "0500", "9.5", "PILOT NAME", "PHONE"}},
        ParseCase{"words longer than their field are cut to it",
                  "ABCDEFGHIJKLMN 1234567 08500 1200 123456789 GAL 0800 05000 12.3456 \r\n"
                  "0123456789ABCDEF\r\n"
                  "THIS LINE IS MUCH LONGER THAN THE FIELD CAN HOLD\r\n",
                  {"ABCDEFGHIJ", "123456", "085", "120", "12345678", "G", "080", "0500", "12.345",
                   "THIS LINE IS MUCH LONGER T", "0123456789AB"}},
        ParseCase{"an empty file", "", {"", "", "", "", "", "", "", "", "", "", ""}},
        ParseCase{"words split by tabs and blank lines",
                  "\n\tA\t\tB 085\n\n120 60 G 080 0500 9.5 P\nNAME\n",
                  {"A", "B", "085", "120", "60", "G", "080", "0500", "9.5", "NAME", "P"}}),
    namedAsPrinted);

TEST(FormatDefaults, ThreeLinesNineWordsThenField14ThenField13) {
  DefaultValues v;
  const char* values[] = {"C172", "N123AB", "085", "120",          "!", "G",
                          "080",  "0500",   "9.5", "JOHN Q PILOT", "!"};
  for (int field = 4; field <= 14; ++field) v.of(field) = values[field - 4];
  EXPECT_EQ(formatDefaults(v), "C172 N123AB 085 120 ! G 080 0500 9.5 \r\n!\r\nJOHN Q PILOT\r\n");
  // What is written reads back as it was.
  DefaultValues again = parse(formatDefaults(v));
  for (int field = 4; field <= 14; ++field) EXPECT_EQ(again.of(field), v.of(field)) << field;
}

// Start-up shows fields 6, 10 and 11 right-justified: their leading blanks must not come
// back as part of the value ("_500" is no climb rate).
TEST(StoredValue, BlanksAtBothEndsCutInnerBlanksJoined) {
  struct Case {
    int field;
    const char* cells;
    const char* stored;
  } cases[] = {
      {6, " 45", "45"},
      {10, " 70", "70"},
      {11, " 500", "500"},
      {11, "500 ", "500"},
      {5, "N12 AB", "N12_AB"},
      {4, "  C 172   ", "C_172"},
      {12, "9\t5   ", "9_5"},  // a control character counts as a blank
      {8, "        ", "!"},
      {13, " JOHN Q  PILOT   ", " JOHN Q  PILOT"},  // a line of its own: kept as typed
      {13, "   ", "!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(storedValue(c.field, c.cells), c.stored) << c.field << " '" << c.cells << "'";
}

}  // namespace
