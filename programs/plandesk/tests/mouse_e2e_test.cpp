// Clicks on the form: on a field the cursor goes there; on a menu button the button lights
// and its command runs as if its key had been pressed.
#include <gtest/gtest.h>

#include "plandesk/tests/desk_session.h"

using harness::Key;
using plandesk::e2e::Desk;

namespace {

class MouseOnTheForm : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.waitForForm()); }
  Desk d;
};

TEST_F(MouseOnTheForm, AClickOnAFieldPutsTheCursorOnThatCell) {
  d->click(18, 30);
  ASSERT_TRUE(d->waitUntil([&] { return d->cursorRow() == 18 && d->cursorCol() == 30; }));
  d.settle();
  d->type("v16");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(18, 30, 3) == "V16"; }));
  // The clicked field is the current one: Tab goes on from it.
  d->press(Key::Tab);
  ASSERT_TRUE(d->waitUntil([&] { return d->cursorRow() == 19 && d->cursorCol() == 3; }));
}

TEST_F(MouseOnTheForm, AClickOutsideFieldsAndButtonsDoesNothing) {
  d->click(14, 40);
  d->click(21, 48);  // the form's "00" after the altitude field
  d.settle();
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
}

TEST_F(MouseOnTheForm, AButtonIsLitWhileItsCommandRunsThenShownAsBefore) {
  const std::string& form = plandesk::e2e::formImage();
  d->click(4, 8);  // F1 Help
  ASSERT_TRUE(d->waitForDisplayText("F2  Verify/Edit/Enter Winds Aloft"));
  for (int col = 4; col <= 14; ++col) EXPECT_EQ(d->attr(4, col), 158) << col;
  EXPECT_EQ(d->attr(4, 15), static_cast<uint8_t>(form[((4 - 1) * 80 + 14) * 2 + 1]));
  d->click(12, 50);  // a click closes the help window as a key does
  ASSERT_TRUE(d->waitUntil([&] { return d->attr(4, 4) != 158; }));
  for (int col = 1; col <= 80; ++col)
    EXPECT_EQ(d->attr(4, col), static_cast<uint8_t>(form[((4 - 1) * 80 + col - 1) * 2 + 1])) << col;
  EXPECT_EQ(d->displayText().find("Verify/Edit"), std::string::npos);
}

TEST_F(MouseOnTheForm, TheExitButtonConfirmsLikeItsKey) {
  d->click(2, 10);  // ALT-X
  ASSERT_TRUE(d->waitForDisplayText("Hit ALT-X again if you really want to exit"));
  d->click(2, 20);  // the same button again
  EXPECT_EQ(d->waitExit(5000), 0);
}

}  // namespace
