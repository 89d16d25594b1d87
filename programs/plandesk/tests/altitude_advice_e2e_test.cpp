// The cruise altitude's advice on row 25 after F2 and F6: the plan stays as typed, and the
// next key acts on the form.
#include <gtest/gtest.h>

#include <string>

#include "plandesk/tests/desk_session.h"

using harness::Key;
using plandesk::e2e::backOnTheForm;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

constexpr int kAltitudeRow = 21, kAltitudeCol = 45;

// The fixture plan KFIX to KSAC flies 9 degrees magnetic, eastbound; its 8500 ft is even.
TEST(AltitudeAdviceE2e, F2WarnsOfTheEvenThousandsEastboundAndKeepsThePlan) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  const std::string advice = "Altitude 8500 ft: VFR eastbound (9\xF8M) flies odd thousands + 500";
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, int(advice.size())) == advice; }))
      << d.cells(25, 1, 80);
  EXPECT_EQ(d.cells(kAltitudeRow, kAltitudeCol, 5), "08500");
  EXPECT_EQ(d.childRuns("legtune").at(0).at(1), "08500");
  d->press(Key::Tab);
  ASSERT_TRUE(d->waitUntil([&] { return d->cursorCol() == 49; })) << "Tab went to the destination";
  EXPECT_EQ(d.cells(25, 1, 80), std::string(80, ' '));
}

// Reversed, the plan flies westbound: 9500 ft, right on the way out, is odd.
TEST(AltitudeAdviceE2e, F6JudgesTheReversedCourseAndKeepsTheAltitude) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  d.typeInto(6, "095");
  d->alt('z');
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(16, 37, 3) == "  9"; })) << d.cells(16, 1, 80);
  d.settle();
  EXPECT_EQ(d.cells(25, 1, 80), std::string(80, ' ')) << "9500 ft eastbound needs no advice";

  d->press(Key::F6);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 4) == "KSAC"; }));
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(16, 37, 3) != "  9"; }));
  const std::string course = d.cells(16, 37, 3);
  const std::string advice = "Altitude 9500 ft: VFR westbound (" +
                             course.substr(course.find_first_not_of(' ')) +
                             "\xF8M) flies even thousands + 500";
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, int(advice.size())) == advice; }))
      << d.cells(25, 1, 80);
  EXPECT_GE(std::stoi(course), 180);
  EXPECT_EQ(d.cells(kAltitudeRow, kAltitudeCol, 5), "09500");
  EXPECT_EQ(d.cells(10, 49, 4), "KFIX");
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
}

}  // namespace
