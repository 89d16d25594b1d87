// Typing into the form and moving between its fields, as the pilot does; the change flags
// seen through the commands they guard.
#include <gtest/gtest.h>

#include "plandesk/tests/desk_session.h"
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
