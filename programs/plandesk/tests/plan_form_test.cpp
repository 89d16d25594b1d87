// The plan form's values as the commands read them from its cells, the routing cells as they
// are written back, and the form's values for the supplement printer.
#include "plandesk/plan_form.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <string>

#include "plandesk/form_layout.h"
#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/testing.h"

using common::SupplementValues;
using plandesk::PlanForm;
using plandesk::readField;
using plandesk::readPlanForm;
using plandesk::supplementOf;
using plandesk::writeRoutingCells;
using screen::FillRect, screen::PutText, screen::ReadCharAt, screen::ScreenLibraryReset;

namespace {

// Each test starts with the display and the screen library reset. The form's values live in the
// display's shared cells, so text left by one test would otherwise be read as typed input by the
// next.
class PlanFormCells : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::displayReset();
    ScreenLibraryReset();
  }
};

// Each ident is read from four cells and cut at its first blank, so "SF O" gives "SF" and a blank
// in the first cell gives an empty ident, whatever follows it.
TEST_F(PlanFormCells, IdentsEndAtTheirFirstBlank) {
  PutText(10, 10, "SF O");
  EXPECT_EQ(readPlanForm().origin, "SF");
  PutText(10, 49, "KBOS");
  EXPECT_EQ(readPlanForm().destination, "KBOS");
  PutText(10, 49, "    ");
  EXPECT_EQ(readPlanForm().destination, "");
  PutText(10, 49, " K B");
  EXPECT_EQ(readPlanForm().destination, "");
  EXPECT_EQ(readPlanForm().destinationCells, " K B");  // the cells, blanks and all
}

TEST_F(PlanFormCells, RoutingRunsFromLineOneIntoLineTwo) {
  FillRect(18, 10, 19, 79, ' ', 0x0F);
  // The six characters take columns 74 to 79, the end of routing1, after 64 blanks from column 10.
  // The "S" in routing2's first cell joins on without a gap and completes "BOS".
  PutText(18, 74, "V16 BO");
  // These seven characters also blank columns 3 to 9 of row 19, which the rectangle above,
  // starting at column 10, did not reach.
  PutText(19, 3, "S  X   ");
  EXPECT_EQ(readPlanForm().routing, std::string(64, ' ') + "V16 BOS  X");
  // 64 leading blanks plus the ten characters of "V16 BOS  X": leading and inner blanks count, the
  // trailing ones are dropped.
  EXPECT_EQ(readPlanForm().routing.size(), 74u);
}

TEST_F(PlanFormCells, FiguresKeepTheirBlanksAndTextsLoseTheirTrailingOnes) {
  // The blanks matter to the figures, which come back at full field width: "12" reads as "12 ",
  // and "  60" as eight cells.
  FillRect(21, 1, 23, 80, ' ', 0x0F);
  PutText(21, 12, "C172");
  PutText(21, 33, " N12 ");
  PutText(21, 45, "08500");  // the field's 3 cells and the form's "00" after them
  PutText(21, 57, "12");
  PutText(21, 71, "  60");
  PutText(22, 14, "G");
  PutText(22, 30, " 80");
  PutText(22, 48, "500");
  PutText(22, 73, "9.5");
  PutText(23, 9, " JOHN Q PILOT");
  // The control character at the end is dropped just as trailing blanks are, so the text reads as
  // "X".
  PutText(23, 44, "X\x01");
  const PlanForm form = readPlanForm();
  EXPECT_EQ(form.figures.altitude, "08500");
  EXPECT_EQ(form.figures.airspeed, "12 ");
  EXPECT_EQ(form.figures.fuelAmount, "  60    ");
  EXPECT_EQ(form.figures.fuelUnit, "G");
  EXPECT_EQ(form.figures.climbSpeed, " 80");
  EXPECT_EQ(form.figures.climbRate, "500 ");
  EXPECT_EQ(form.figures.fuelRate, "9.5   ");
  EXPECT_EQ(form.planText1, "C172");
  EXPECT_EQ(form.planText2, " N12");
  EXPECT_EQ(form.planText3, " JOHN Q PILOT");
  EXPECT_EQ(form.planText4, "X");
  EXPECT_EQ(form.departureTime, "");
}

// routing1's and routing2's cells for texts written from the first cell of each.
struct RoutingCase {
  // The name of the case. The two routing texts below are given without their padding; field()
  // fills them up to 70 and 77 cells.
  const char* what;
  std::string cells;
  std::string routing1, routing2;
};

// Pads with blanks to the field's width. It would also cut a longer text, so an expected text must
// fit its field.
std::string field(const std::string& text, size_t width) {
  std::string cells = text;
  cells.resize(width, ' ');
  return cells;
}

class RoutingCells : public PlanFormCells, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingCells, FillRouting1ThenRouting2AndReadBackAsWritten) {
  const RoutingCase& c = GetParam();
  // The '#' and the odd attribute show up any cell the write skips, and any it touches outside the
  // fields.
  FillRect(18, 1, 19, 80, '#', 0x1E);  // what the rows showed before
  writeRoutingCells(c.cells);
  EXPECT_EQ(readField(plandesk::kRouting1), field(c.routing1, 70));
  EXPECT_EQ(readField(plandesk::kRouting2), field(c.routing2, 77));
  // The two fields hold 70 + 77 = 147 cells. Reading drops trailing blanks, so a case's text must
  // not end in a blank within those cells.
  EXPECT_EQ(readPlanForm().routing, c.cells.substr(0, 147));
  // The cell array counts from 0 with 80 cells a row: row 18, column 10 is index 17 * 80 + 9 =
  // 1369.
  for (int col = 10; col <= 79; ++col) EXPECT_EQ(platform::cells()[17 * 80 + col - 1].attr, 0x0F);
  for (int col = 3; col <= 79; ++col) EXPECT_EQ(platform::cells()[18 * 80 + col - 1].attr, 0x0F);
  // nothing outside the two fields
  for (const auto& [row, col] : {std::pair{18, 9}, {18, 80}, {19, 2}, {19, 80}})
    EXPECT_EQ(ReadCharAt(row, col, 0), '#') << row << "," << col;
}

const std::string kWholeRouting = [] {
  // Nineteen rounds of eight characters give 152, which the resize cuts to 147, leaving a
  // non-blank last cell.
  std::string text;
  while (text.size() < 147) text += "V23 SFO ";
  text.resize(147);  // ends in "V23", in routing2's last cells
  return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Texts, RoutingCells,
    ::testing::Values(RoutingCase{"fits in routing1", "SFO V23 LAX", "SFO V23 LAX", ""},
                      RoutingCase{"empty blanks both fields", "", "", ""},
                      RoutingCase{"exactly fills routing1", std::string(66, 'X') + " ABC",
                                  std::string(66, 'X') + " ABC", ""},
                      // the cells are written as given: moving words is the reversal's layout
                      RoutingCase{"a word across the end of routing1 runs on",
                                  std::string(67, 'X') + " ABCD", std::string(67, 'X') + " AB",
                                  "CD"},
                      RoutingCase{"fills both fields", kWholeRouting, kWholeRouting.substr(0, 70),
                                  kWholeRouting.substr(70)},
                      RoutingCase{"too long is cut at routing2's last cell",
                                  kWholeRouting + "O KLAX", kWholeRouting.substr(0, 70),
                                  kWholeRouting.substr(70)}),
    namedBy([](const RoutingCase& c) { return c.what; }));

PlanForm filledForm() {
  PlanForm plan;
  plan.origin = "KSFO";
  plan.destination = "KLAX";
  plan.destinationCells = "KLAX";
  plan.routing = "SFO  V23 LAX";
  // Filled by position: altitude, airspeed, fuel amount, fuel unit, climb speed, climb rate, fuel
  // rate. The blanks are those readPlanForm leaves in.
  plan.figures = {"08500", "12 ", "  60    ", "G", " 80", "500 ", "9.5   "};
  plan.planText1 = "C172";
  plan.planText2 = " N12";
  plan.planText3 = " JOHN Q PILOT";
  plan.planText4 = "X";
  plan.departureTime = "1430";
  return plan;
}

TEST(SupplementOf, CarriesTheFormWithTheFiguresTrimmedAtTheirEnd) {
  const SupplementValues v = supplementOf(filledForm());
  EXPECT_EQ(v.origin, "KSFO");
  EXPECT_EQ(v.destination, "KLAX");
  EXPECT_EQ(v.routing, "SFO  V23 LAX");  // inner blanks kept
  EXPECT_EQ(v.figures.altitude, "08500");
  EXPECT_EQ(v.figures.airspeed, "12");
  EXPECT_EQ(v.figures.fuelAmount, "  60");  // leading blanks kept
  EXPECT_EQ(v.figures.fuelUnit, "G");
  EXPECT_EQ(v.figures.climbSpeed, " 80");
  EXPECT_EQ(v.figures.climbRate, "500");
  EXPECT_EQ(v.figures.fuelRate, "9.5");
  EXPECT_EQ(v.planText1, "C172");
  EXPECT_EQ(v.planText2, " N12");
  EXPECT_EQ(v.planText3, " JOHN Q PILOT");
  EXPECT_EQ(v.planText4, "X");
  EXPECT_EQ(v.departureTime, "1430");
}

TEST(SupplementOf, AnEmptyDepartureTimeIsTheNoTimeMark) {
  // An empty time and a typed "!" come out alike; other text, such as "9:05", passes unchanged.
  const struct { std::string typed, carried; } cases[] = {{"", "!"}, {"!", "!"}, {"9:05", "9:05"}};
  for (const auto& c : cases) {
    PlanForm plan = filledForm();
    plan.departureTime = c.typed;
    EXPECT_EQ(supplementOf(plan).departureTime, c.carried) << '"' << c.typed << '"';
  }
}

}  // namespace
