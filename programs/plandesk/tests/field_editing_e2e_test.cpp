// Typing into the form and moving between its fields, as the pilot does; the change flags
// seen through the commands they guard.
#include <gtest/gtest.h>

#include "plandesk/form_layout.h"
#include "plandesk/tests/desk_session.h"
#include "tests/harness/key_strokes.h"
#include "tests/support/case_names.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

class FieldEditing : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.waitForForm()); }
  bool cursorAt(int row, int col) {
    return d->waitUntil([&] { return d->cursorRow() == row && d->cursorCol() == col; }, 3000);
  }
  Desk d;
};

TEST_F(FieldEditing, TypingUpperCasesAndMovesOnAtTheFieldsEnd) {
  d->type("ks!1");
  ASSERT_TRUE(cursorAt(10, 49));  // the destination's first cell
  EXPECT_EQ(d.cells(10, 10, 4), "KS!1");
  EXPECT_EQ(d->attr(10, 10), 0x0F);
  d->type("kbos");
  ASSERT_TRUE(cursorAt(18, 10));
}

TEST_F(FieldEditing, TabAndEnterWalkTheSixteenFieldsAndWrap) {
  const int firstCells[16][2] = {{10, 10}, {10, 49}, {18, 10}, {19, 3},  {21, 12}, {21, 33},
                                 {21, 45}, {21, 57}, {21, 71}, {22, 14}, {22, 30}, {22, 48},
                                 {22, 73}, {23, 9},  {23, 44}, {23, 70}};
  for (int i = 1; i <= 16; ++i) {
    d->press(i % 2 ? Key::Tab : Key::Enter);
    ASSERT_TRUE(cursorAt(firstCells[i % 16][0], firstCells[i % 16][1])) << "after " << i;
  }
}

TEST_F(FieldEditing, FillingTheLastFieldGoesBackToTheFirst) {
  d.typeInto(15, "1230Z00");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(23, 70, 7) == "1230Z00"; }));
  ASSERT_TRUE(cursorAt(10, 10));
}

TEST_F(FieldEditing, LeftAndRightWrapBetweenTheLastAndFirstField) {
  d->press(Key::Left);
  ASSERT_TRUE(cursorAt(23, 76));  // the last cell of field 15
  d->press(Key::Right);
  ASSERT_TRUE(cursorAt(10, 10));
  d->press(Key::Right, 3);
  ASSERT_TRUE(cursorAt(10, 13));
  d->press(Key::Right);
  ASSERT_TRUE(cursorAt(10, 49));
  d->press(Key::Left);
  ASSERT_TRUE(cursorAt(10, 13));
  d->press(Key::Home);
  ASSERT_TRUE(cursorAt(10, 10));
}

TEST_F(FieldEditing, BackspaceErasesLeftButNotPastTheFieldsFirstCell) {
  d.typeInto(2, "LAX V16");
  ASSERT_TRUE(cursorAt(18, 17));  // typed whole: the cursor passes column 14 on the way
  d->press(Key::Backspace, 3);
  ASSERT_TRUE(cursorAt(18, 14));
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(18, 10, 7) == "LAX    "; })) << d.cells(18, 10, 7);
  d->press(Key::Backspace, 10);
  ASSERT_TRUE(cursorAt(18, 10));
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(18, 10, 4) == "    "; })) << d.cells(18, 10, 4);
  // The field before keeps what it showed.
  EXPECT_EQ(d->ch(10, 52), plandesk::e2e::formImage()[((10 - 1) * 80 + 51) * 2]);
}

TEST_F(FieldEditing, KeysWithoutACommandBeepAndChangeNothing) {
  const int bells = d->screen().bells();
  // One key at a time: an Esc read together with the next byte is that key with Alt.
  d->press(Key::Esc);
  ASSERT_TRUE(d->waitUntil([&] { return d->screen().bells() >= bells + 1; }));
  d->ctrl('a');
  ASSERT_TRUE(d->waitUntil([&] { return d->screen().bells() >= bells + 2; }));
  d->press(Key::PgUp);
  ASSERT_TRUE(d->waitUntil([&] { return d->screen().bells() >= bells + 3; }));
  d->press(Key::End);  // End does nothing, not even a beep
  d.settle();
  EXPECT_EQ(d->screen().bells(), bells + 3);
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
}

// A value typed over one the form shows, and what the log printer is given for it. The
// defaults show C172, 085 (8500 ft), TAS 120, fuel 40 G, climb 70 at 500 ft/min and 8.5 an
// hour; the departure time 1430 is typed first.
struct TypedOver {
  const char* name;
  int enteredField;                   // the cursor comes in with Home and Tab
  std::vector<harness::Stroke> keys;  // then these
  int field;                          // the field looked at
  const char* cells;
  const char* argument;  // what the log printer gets for it; null: the field is not passed
};

void PrintTo(const TypedOver& c, std::ostream* os) { *os << c.name; }

// Where the form shows a field, and which of the log printer's arguments it is (0: none).
struct Shown {
  int row, col, width, argument;
};

Shown shownAt(int field) {
  using namespace plandesk;
  switch (field) {
    case kPlanText1:
      return {21, 12, 10, 0};
    case kAltitude:
      return {21, 45, 3, 1};
    case kAirspeed:
      return {21, 57, 3, 2};
    case kFuelAmount:
      return {21, 71, 8, 3};
    case kClimbSpeed:
      return {22, 30, 3, 5};
    case kClimbRate:
      return {22, 48, 4, 6};
    case kFuelRate:
      return {22, 73, 6, 7};
    default:
      return {23, 70, 7, 8};  // the departure time
  }
}

class TypingOver : public ::testing::TestWithParam<TypedOver> {};

TEST_P(TypingOver, ANumberTakesTheDigitsTypedAfterTheCursorCameIn) {
  const TypedOver& c = GetParam();
  Desk d(DeskSetup{.files = {{"info.dft", "C172 ! 085 120 40 G 70 500 8.5 \r\n!\r\n!\r\n"}},
                   .recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(21, 57, 3) == "120"; }));
  d.typeInto(plandesk::kDepartureTime, "1430");
  d.typeInto(c.enteredField, "");
  harness::strike(d.s(), c.keys);
  const Shown f = shownAt(c.field);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(f.row, f.col, f.width) == c.cells; }))
      << d.cells(f.row, f.col, f.width);
  d->press(Key::F5);
  ASSERT_TRUE(d->waitUntil([&] { return d.childRuns("hardlog").size() == 1; }, 10000))
      << d->displayText();
  std::vector<std::string> expected = {"hardlog.exe", "08500", "120", "40",  "G",
                                       "70",          "500",   "8.5", "1430"};
  if (c.argument != nullptr) expected[static_cast<size_t>(f.argument)] = c.argument;
  EXPECT_EQ(d.childRuns("hardlog")[0], expected);
}

using harness::Click;
using namespace plandesk;

INSTANTIATE_TEST_SUITE_P(
    Fields, TypingOver,
    ::testing::Values(
        TypedOver{"Tas85Over120", kAirspeed, {"85", Key::Tab}, kAirspeed, "85 ", "85"},
        TypedOver{"Altitude065Over085", kAltitude, {"065"}, kAltitude, "065", "06500"},
        TypedOver{"Altitude65Over085", kAltitude, {"65", Key::Tab}, kAltitude, "65 ", "6500"},
        TypedOver{"Fuel9Over40", kFuelAmount, {"9", Key::Tab}, kFuelAmount, "9       ", "9"},
        TypedOver{"Climb65Over70", kClimbSpeed, {"65", Key::Enter}, kClimbSpeed, "65 ", "65"},
        TypedOver{"ClimbRate700Over500", kClimbRate, {"700", Key::Tab}, kClimbRate, "700 ", "700"},
        TypedOver{"FuelFlow10Over8_5", kFuelRate, {"10", Key::Tab}, kFuelRate, "10    ", "10"},
        TypedOver{"DepTime930Over1430",
                  kDepartureTime,
                  {"930", Key::Tab},
                  kDepartureTime,
                  "930    ",
                  "930"},
        TypedOver{
            "AfterAFullFieldMovedOn", kAltitude, {"085", "95", Key::Tab}, kAirspeed, "95 ", "95"},
        TypedOver{"ArrivedAtTheLastCellByLeft",
                  kFuelAmount,
                  {Key::Left, "95", Key::Tab},
                  kAirspeed,
                  "95 ",
                  "95"},
        TypedOver{
            "ArrivedByAClick", kOrigin, {Click{21, 58}, "85", Key::Tab}, kAirspeed, "85 ", "85"},
        TypedOver{"RightWithinTheFieldEditsInPlace",
                  kAirspeed,
                  {Key::Right, "3", Key::Tab},
                  kAirspeed,
                  "130",
                  "130"},
        TypedOver{"BackspaceWithinTheFieldEditsInPlace",
                  kAirspeed,
                  {Key::Right, Key::Right, Key::Backspace, "4", Key::Tab},
                  kAirspeed,
                  "140",
                  "140"},
        TypedOver{"BackspaceOnTheFirstCellKeepsTheValue",
                  kAirspeed,
                  {Key::Backspace, Key::Tab},
                  kAirspeed,
                  "120",
                  "120"},
        TypedOver{"ABlankFirstTypesOverInPlace", kAirspeed, {" 95"}, kAirspeed, " 95", "95"},
        TypedOver{
            "TextIsTypedOver", kPlanText1, {"p2", Key::Tab}, kPlanText1, "P272      ", nullptr}),
    namedAsPrinted);

// Which commands a character typed into a field unlocks or guards.
struct TypedCase {
  int field;
  bool routeChanged;
  bool defaultsChanged;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << "field " << c.field; }

class ChangeFlags : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ChangeFlags, FollowTheFieldsGroup) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(GetParam().field, "X");
  d->press(Key::F4);
  if (GetParam().routeChanged) {
    ASSERT_TRUE(d->waitForDisplayText("DATA Changed! Run Verify (F2)"));
    EXPECT_NE(d->displayRow(15).find("before viewing Flight Plan."), std::string::npos);
    EXPECT_NE(d->displayRow(16).find("Hit any key to continue"), std::string::npos);
    EXPECT_EQ(d->attr(13, 21), 52);
    d->type(" ");
    ASSERT_TRUE(
        d->waitUntil([&] { return d->displayText().find("DATA Changed!") == std::string::npos; }));
  } else {
    // Not refused: the computation runs (here it stops at the unreasonable altitude).
    ASSERT_TRUE(d->waitForDisplayText("Unreasonable value"));
    d->type(" ");
  }
  d.settle();
  d->alt('x');
  ASSERT_TRUE(d->waitForDisplayText(GetParam().defaultsChanged
                                        ? "Would you like to update the"
                                        : "Hit ALT-X again if you really want to exit"));
}

INSTANTIATE_TEST_SUITE_P(Fields, ChangeFlags,
                         ::testing::Values(TypedCase{0, true, false}, TypedCase{2, true, false},
                                           TypedCase{3, true, false}, TypedCase{4, false, true},
                                           TypedCase{5, false, true}, TypedCase{14, false, true},
                                           TypedCase{15, false, false}),
                         namedAsPrinted);

TEST(ChangeFlags, BackspaceMarksNothing) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(2, "");
  d->press(Key::Right);
  d->press(Key::Backspace);  // blanks a routing cell, and still the plan counts as unchanged
  d->press(Key::Home);
  d.settle();
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForDisplayText("Unreasonable value"));
}

}  // namespace
