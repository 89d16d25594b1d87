// F2 on the fixture databases: the plan summary, the verification box, "origdest.$$$",
// routegen with the routing words, and what the pilot sees when the routing is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/text/strfmt.h"
#include "plandesk/tests/desk_session.h"
#include "tests/support/case_names.h"

using common::strfmt;

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

class Verification : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.waitForForm());
    plandesk::e2e::typeFixturePlan(d);
    d.settle();
  }
  bool backOnTheForm() {
    return d->waitUntil(
        [&] {
          // The cursor goes home before the saved rows are back: the origin's cells tell.
          return d->cursorRow() == 10 && d->cursorCol() == 10 && d->attr(13, 40) != 52 &&
                 d->displayText().find("VERIFICATION") == std::string::npos &&
                 d.cells(10, 10, 4) != "    ";
        },
        10000);
  }
  Desk d;
};

TEST_F(Verification, WritesTheEndpointsAndTheRouteAndClearsTheChangedMark) {
  const size_t mark = d->outputMark();
  d->press(Key::F2);
  // On the fixture data the box is up for a few milliseconds only: what reached the
  // terminal shows it, however late this test looks.
  ASSERT_TRUE(d->waitUntil([&] {
    return d->outputSince(mark).find("ROUTE VERIFICATION IN PROGRESS") != std::string::npos;
  }));
  ASSERT_TRUE(backOnTheForm());
  const std::string endpoints = d->readFile("origdest.$$$");
  EXPECT_EQ(lineCount(endpoints), 4) << endpoints;
  EXPECT_EQ(endpoints.substr(0, 5), "KFIX ");
  EXPECT_NE(endpoints.find("\r\nKSAC "), std::string::npos);
  const std::string route = d->readFile("route$$$.$$$");
  EXPECT_EQ(lineCount(route), 5) << route;
  EXPECT_EQ(route.substr(0, 4), "FXA ");
  // The form is as it was, with the summary filled in.
  EXPECT_EQ(d.cells(18, 10, 10), "FXA V2 FXB");
  EXPECT_EQ(d.cells(10, 10, 4), "KFIX");
  EXPECT_EQ(d->attr(10, 10), 0x0E);
  // Verified: F4 no longer asks for F2.
  d->press(Key::F4);
  d.settle();
  EXPECT_EQ(d->displayText().find("DATA Changed!"), std::string::npos);
}

TEST_F(Verification, ARefusedRoutingShowsRoutegensMessageUntilAKey) {
  d->click(18, 14);
  d.settle();
  d->type("V3");  // FXA V3 FXB: FXA is not on V3
  d->press(Key::F2);
  ASSERT_TRUE(d->waitForDisplayText(" Hit any key to return"));
  EXPECT_NE(d->displayRow(14).find("FXA not in V003"), std::string::npos) << d->displayText();
  EXPECT_EQ(d->displayRow(15).find("VERIFICATION"), std::string::npos);
  EXPECT_TRUE(d->waitForText("Hit any key to return"));  // on the terminal as well
  d->type("x");
  ASSERT_TRUE(backOnTheForm());
  EXPECT_EQ(d.cells(18, 10, 10), "FXA V3 FXB");
  EXPECT_EQ(d->readFile("route$$$.$$$"), "");
  // Still changed: F4 asks for a verification first.
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForDisplayText("DATA Changed! Run Verify (F2)"));
}

TEST_F(Verification, AnUnknownDestinationIsMarkedAndLeavesNoEndpointFile) {
  d->writeFile("origdest.$$$", "an older one\r\n");
  d->click(10, 49);
  d.settle();
  d->type("KZZZ");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil(
      [&] { return d->attr(10, 49) == 207 && d->cursorRow() == 10 && d->cursorCol() == 49; }));
  d.settle();
  for (int col = 49; col <= 52; ++col) EXPECT_EQ(d->attr(10, col), 207) << col;
  EXPECT_FALSE(d->fileExists("origdest.$$$"));
  EXPECT_EQ(d->displayText().find("VERIFICATION"), std::string::npos);
}

TEST_F(Verification, AnUnknownOriginIsMarkedAndTheCursorGoesHome) {
  d->click(10, 10);
  d.settle();
  d->type("ZZZZ");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->attr(10, 10) == 207; }));
  d.settle();
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
  EXPECT_FALSE(d->fileExists("route$$$.$$$"));  // routegen never ran
}

TEST_F(Verification, AnEndpointFileThatCannotBeWrittenIsSaidAndNothingRuns) {
  std::filesystem::create_directory(d->dir() / "origdest.$$$");  // in the way of the file
  d->press(Key::F2);
  ASSERT_TRUE(d->waitForDisplayText(" Hit any key to return"));
  EXPECT_EQ(d.cells(25, 1, 28), "UNABLE TO WRITE origdest.$$$");
  EXPECT_FALSE(d->fileExists("route$$$.$$$"));  // routegen never ran
  d->type(" ");
  ASSERT_TRUE(backOnTheForm());
  d.settle();
  // Gone with the screen given back (the altitude's advice may stand there then).
  EXPECT_NE(d.cells(25, 1, 28), "UNABLE TO WRITE origdest.$$$");
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForDisplayText("DATA Changed! Run Verify (F2)"));
}

// The direct distance and course by the haversine formula, for comparison.
void greatCircle(double lat1, double lon1, double lat2, double lon2, double& nm,
                 double& trueCourse) {
  const double r = M_PI / 180;
  double p1 = lat1 * r, p2 = lat2 * r, dl = (lon2 - lon1) * -r;  // west positive
  double a = std::sin((p2 - p1) / 2) * std::sin((p2 - p1) / 2) +
             std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  nm = 2 * std::asin(std::sqrt(a)) / r * 60;
  trueCourse = std::fmod(
      std::atan2(std::sin(dl) * std::cos(p2),
                 std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl)) /
              r +
          360,
      360);
}

TEST_F(Verification, TheSummaryShowsBothAirportsAndTheDirectFlight) {
  d->alt('z');
  ASSERT_TRUE(d->waitUntil([&] {
    return d.cells(16, 22, 6) != std::string(6, ' ') &&
           d.cells(16, 22, 6).find('.') != std::string::npos;
  }));
  d.settle();
  // Origin and destination lines, yellow on black.
  EXPECT_EQ(d.cells(10, 10, 4), "KFIX");
  EXPECT_EQ(d.cells(11, 9, 16), "FIXTURE INTL    ");
  EXPECT_EQ(d->attr(11, 9), 0x0E);
  EXPECT_EQ(d.cells(10, 27, 5), "   13");
  EXPECT_EQ(d.cells(10, 49, 4), "KSAC");
  EXPECT_EQ(d.cells(10, 66, 5), "   25");
  const std::string originLat = d.cells(13, 16, 8), destinationLon = d.cells(13, 67, 9);
  EXPECT_EQ(originLat, "37-30-00");
  EXPECT_EQ(destinationLon, "121-30-00");

  // KFIX 37.5 N 122.0 W, KSAC 38.5 N 121.5 W, variation 13 east (-13).
  double nm, course;
  greatCircle(37.5, 122.0, 38.5, 121.5, nm, course);
  double shownNm = std::stod(d.cells(16, 22, 6));
  EXPECT_NEAR(shownNm, nm, 0.3);
  const int shownCourse = std::stoi(d.cells(16, 37, 3));
  EXPECT_NEAR(shownCourse, std::lround(course) - 13, 1);
  // Climb 8500 - 13 ft at 500 fpm and 80 kt, then cruise at 120 kt, no wind.
  const double climbMinutes = (8500 - 13) / 500.0;
  const double climbNm = 80.0 * climbMinutes / 60;
  const double minutes =
      shownNm > climbNm ? climbNm / 80 * 60 + (shownNm - climbNm) / 120 * 60 : shownNm / 80 * 60;
  const int whole = static_cast<int>(minutes + 0.5);  // to the nearest minute
  EXPECT_EQ(d.cells(16, 49, 5), strfmt("%02d:%02d", whole / 60, whole % 60));
  EXPECT_NEAR(std::stod(d.cells(16, 63, 6)), minutes / 60 * 9.5, 0.15);
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
}

// No airspeed typed yet: the direct flight has no time or fuel, never a number.
TEST_F(Verification, TheSummaryOfAFlightWithNoAirspeedShowsNoTime) {
  d.typeInto(7, "0  ");
  d->alt('z');
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(16, 22, 6).find('.') != std::string::npos; }));
  d.settle();
  EXPECT_EQ(d.cells(16, 49, 5), "  ---");
  EXPECT_EQ(d.cells(16, 63, 6), "   ---");
}

// The pilot's flight folder with an airport file that cannot serve the index: F2 says so on
// row 25 and the planner stays with the plan as typed.
struct AirportFileFault {
  std::string what;
  std::string (*content)(const std::string& installed);  // nullptr: no apt.dat at all
  std::string message;
};

void PrintTo(const AirportFileFault& c, std::ostream* os) { *os << c.what; }

class VerificationFaults : public ::testing::TestWithParam<AirportFileFault> {};

constexpr std::size_t kAirportRecordSize = 95;

TEST_P(VerificationFaults, TheFaultIsSaidOnRow25AndTheFormStaysAsTyped) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  d->press(Key::Home);
  d.settle();
  const std::string typed = d->displayText();
  const std::string installed = d->readFile("apt.dat");
  if (GetParam().content)
    d->writeFile("apt.dat", GetParam().content(installed));
  else
    std::filesystem::remove(d->dir() / "apt.dat");
  d->press(Key::F2);
  const std::string& message = GetParam().message;
  const int width = static_cast<int>(message.size());
  ASSERT_TRUE(d->waitUntil([&] { return d->displayAt(25, 1, width) == message; }))
      << d->displayText();
  d.settle();
  EXPECT_TRUE(d->running());
  EXPECT_EQ(d->displayAt(25, 1, width), message);  // until a key
  EXPECT_FALSE(d->fileExists("origdest.$$$"));
  d->press(Key::Space);
  ASSERT_TRUE(d->waitUntil([&] { return d->displayAt(25, 1, width) != message; }))
      << d->displayText();
  d.settle();
  EXPECT_TRUE(d->running());
  EXPECT_EQ(d->displayText(), typed);
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    AirportFile, VerificationFaults,
    ::testing::Values(AirportFileFault{"cut short",
                                       [](const std::string&) { return std::string(50, 'x'); },
                                       "Database fault: apt.dat is damaged"},
                      AirportFileFault{"missing", nullptr, "Unable to open apt.dat"},
                      // Every record one place on: the index points at other airports.
                      AirportFileFault{"another cycle's",
                                       [](const std::string& installed) {
                                         return installed.substr(kAirportRecordSize) +
                                                installed.substr(0, kAirportRecordSize);
                                       },
                                       "Database fault: apt.dat is damaged"}),
    namedAsPrinted);

TEST(VerificationWords, RoutegenGetsOneArgumentPerWordAndLegtuneTheAltitude) {
  Desk d(DeskSetup{.recordingChildren = true, .recordRoutegen = true});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2  FXB ;touch${IFS}x $(touch y)");
  d.settle();
  d->click(18, 77);
  d.settle();
  d->type("V16");  // routing1's last cells, running on into routing2 without a blank
  d->type("BOS");
  d.typeInto(6, "085");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  d.settle();
  const auto routegen = d.childRuns("routegen");
  ASSERT_EQ(routegen.size(), 1u);
  EXPECT_EQ(routegen[0], (std::vector<std::string>{"routegen.exe", "FXA", "V2", "FXB",
                                                   ";TOUCH${IFS}X", "$(TOUCH", "Y)", "V16BOS"}));
  const auto legtune = d.childRuns("legtune");
  ASSERT_EQ(legtune.size(), 1u);
  EXPECT_EQ(legtune[0], (std::vector<std::string>{"legtune.exe", "08500"}));
  EXPECT_FALSE(d->fileExists("x"));
  EXPECT_FALSE(d->fileExists("y"));
}

// The departure time, when the form has one, is the editor's second word: INS compares it
// with the hours the forecast is for.
TEST(VerificationWords, LegtuneGetsTheDepartureTimeWhenTheFormHasOne) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  d.typeInto(15, "14:30");  // the departure time
  d.settle();
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  d.settle();
  const auto legtune = d.childRuns("legtune");
  ASSERT_EQ(legtune.size(), 1u);
  EXPECT_EQ(legtune[0], (std::vector<std::string>{"legtune.exe", "08500", "14:30"}));
}

}  // namespace
