// "info.dft" as the shell reads and writes it: ten words, then the line of planText3.
#include "plandesk/defaults_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "plandesk/defaults_layout.h"
#include "plandesk/form_layout.h"
#include "tests/support/case_names.h"

using namespace plandesk;

namespace {

// The file's fields in the form's order, as the cases list their values.
constexpr FieldIndex kFormOrder[] = {kPlanText1,  kPlanText2, kAltitude,   kAirspeed,
                                     kFuelAmount, kFuelUnit,  kClimbSpeed, kClimbRate,
                                     kFuelRate,   kPlanText3, kPlanText4};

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
  // in kFormOrder
  std::array<std::string, std::size(kFormOrder)> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class ParseDefaults : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDefaults, GivesEachFieldItsValue) {
  const ParseCase& c = GetParam();
  DefaultValues v = parse(c.file);
  for (size_t i = 0; i < std::size(kFormOrder); ++i)
    EXPECT_EQ(v.of(kFormOrder[i]), c.expected[i])
        << c.what << ", " << formField(kFormOrder[i]).name;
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
        ParseCase{"third line missing: planText3 keeps the form",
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

TEST(FormatDefaults, ThreeLinesNineWordsThenPlanText4ThenPlanText3) {
  DefaultValues v;
  const char* values[] = {"C172", "N123AB", "085", "120",          "!", "G",
                          "080",  "0500",   "9.5", "JOHN Q PILOT", "!"};
  for (size_t i = 0; i < std::size(kFormOrder); ++i) v.of(kFormOrder[i]) = values[i];
  EXPECT_EQ(formatDefaults(v), "C172 N123AB 085 120 ! G 080 0500 9.5 \r\n!\r\nJOHN Q PILOT\r\n");
  // What is written reads back as it was.
  DefaultValues again = parse(formatDefaults(v));
  for (FieldIndex field : kFormOrder)
    EXPECT_EQ(again.of(field), v.of(field)) << formField(field).name;
}

// The file the shell wrote (see defaults_e2e_test.cpp): each value belongs to the form field
// that names it, wherever that field stands in the form's order, and the file writes back as
// it was.
TEST(SavedDefaultsFile, EachValueGoesToItsNamedFieldAndWritesBackTheSame) {
  const std::filesystem::path path =
      std::filesystem::path(NAVSUITE_SOURCE_DIR) / "programs/plandesk/tests/fixtures/info.dft";
  std::ifstream in(path, std::ios::binary);
  const std::string saved(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(saved.empty());
  const DefaultValues v = parse(saved);
  const struct {
    FieldIndex field;
    const char* value;
  } expected[] = {
      {kPlanText1, "C172_SKYHK"},
      {kPlanText2, "N123AB"},
      {kAltitude, "65"},
      {kAirspeed, "115"},
      {kFuelAmount, "40"},
      {kFuelUnit, "G"},
      {kClimbSpeed, "75"},
      {kClimbRate, "700"},
      {kFuelRate, "8.5"},
      {kPlanText3, "JOHN Q PILOT 555-0100 HOME"},
      {kPlanText4, "KSAC_HANGR_7"},
  };
  for (const auto& e : expected) EXPECT_EQ(v.of(e.field), e.value) << formField(e.field).name;
  EXPECT_EQ(formatDefaults(v), saved);
}

// Typing into a field from kFirstDefaultsField up to kDepartureTime marks the defaults
// changed: the file keeps each of those fields once, and no other.
TEST(DefaultsLayout, KeepsEachDefaultsFieldOnce) {
  for (int field = 0; field < kFieldCount; ++field) {
    const bool isDefault = field >= kFirstDefaultsField && field < kDepartureTime;
    const auto count =
        std::count_if(defaults_layout::kEntries.begin(), defaults_layout::kEntries.end(),
                      [&](const defaults_layout::Entry& e) { return e.field == field; });
    EXPECT_EQ(count, isDefault ? 1 : 0) << formField(field).name;
  }
}

// Start-up shows the altitude, climb speed and climb rate right-justified: their leading blanks
// must not come back as part of the value ("_500" is no climb rate).
TEST(StoredValue, BlanksAtBothEndsCutInnerBlanksJoined) {
  struct Case {
    FieldIndex field;
    const char* cells;
    const char* stored;
  } cases[] = {
      {kAltitude, " 45", "45"},
      {kClimbSpeed, " 70", "70"},
      {kClimbRate, " 500", "500"},
      {kClimbRate, "500 ", "500"},
      {kPlanText2, "N12 AB", "N12_AB"},
      {kPlanText1, "  C 172   ", "C_172"},
      {kFuelRate, "9\t5   ", "9_5"},  // a control character counts as a blank
      {kFuelAmount, "        ", "!"},
      {kPlanText3, " JOHN Q  PILOT   ", " JOHN Q  PILOT"},  // a line of its own: kept as typed
      {kPlanText3, "   ", "!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(storedValue(c.field, c.cells), c.stored)
        << formField(c.field).name << " '" << c.cells << "'";
}

}  // namespace
