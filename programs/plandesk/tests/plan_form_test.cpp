// The plan form's values as the commands read them from its cells.
#include "plandesk/plan_form.h"

#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/testing.h"

using plandesk::PlanForm;
using plandesk::readPlanForm;
using screen::FillRect, screen::PutText, screen::ScreenLibraryReset;

namespace {

class PlanFormCells : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::displayReset();
    ScreenLibraryReset();
  }
};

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
  PutText(18, 74, "V16 BO");
  PutText(19, 3, "S  X   ");
  EXPECT_EQ(readPlanForm().routing, std::string(64, ' ') + "V16 BOS  X");
  EXPECT_EQ(readPlanForm().routing.size(), 74u);
}

TEST_F(PlanFormCells, FiguresKeepTheirBlanksAndTextsLoseTheirTrailingOnes) {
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

}  // namespace
