// The form's cells: which field or button a cell belongs to, and the cells of a field.
#include "plandesk/form_layout.h"

#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/testing.h"

using plandesk::buttonAt;
using plandesk::fieldAt;
using plandesk::FormField;
using plandesk::formField;
using plandesk::kAltitude;
using plandesk::kFieldCount;
using plandesk::readField;
using plandesk::readFieldCells;
namespace scan = plandesk::scan;
using screen::FillRect, screen::PutText, screen::ScreenLibraryReset;

namespace {

class FormLayout : public ::testing::Test {
 protected:
  // Both resets run before each test, so text that one test puts on the screen, such as the
  // altitude digits, cannot reach the next.
  void SetUp() override {
    platform::displayReset();
    ScreenLibraryReset();
  }
};

TEST_F(FormLayout, FieldsAreFoundByTheirFirstAndLastCells) {
  for (int i = 0; i < kFieldCount; ++i) {
    const FormField& f = formField(i);
    EXPECT_EQ(fieldAt(f.row, f.firstCol), i) << f.name;
    EXPECT_EQ(fieldAt(f.row, f.lastCol), i) << f.name;
    // The cells on either side need only not be field i, rather than be -1, so a neighbouring
    // field may begin right there; lastCol itself still belongs to the field.
    EXPECT_NE(fieldAt(f.row, f.lastCol + 1), i) << f.name;
    EXPECT_NE(fieldAt(f.row, f.firstCol - 1), i) << f.name;
  }
  EXPECT_EQ(fieldAt(21, 48), -1);  // the form's fixed "00" after the altitude
  EXPECT_EQ(fieldAt(1, 1), -1);
}

TEST_F(FormLayout, ButtonsStandForTheirKeys) {
  EXPECT_EQ(buttonAt(2, 4)->scanCode, scan::kAltX);
  EXPECT_EQ(buttonAt(2, 25)->scanCode, scan::kAltX);
  // Column 25 still gives ALT-X and 26 gives nullptr, which fixes the button's right edge.
  EXPECT_EQ(buttonAt(2, 26), nullptr);
  EXPECT_EQ(buttonAt(5, 78)->scanCode, scan::kF10);
  EXPECT_EQ(buttonAt(4, 15), nullptr);
  EXPECT_EQ(buttonAt(4, 51)->scanCode, scan::kF7);
}

TEST_F(FormLayout, AltitudeCellsIncludeTheFormsTwoAfterTheField) {
  // The five digits fill columns 45 to 49: readField stops after "085" in 45 to 47, while a count
  // of 5 reads on through "00" in 48 and 49.
  PutText(21, 45, "08500");
  EXPECT_EQ(readFieldCells(kAltitude, 5), "08500");
  EXPECT_EQ(readField(kAltitude), "085");
}

}  // namespace
