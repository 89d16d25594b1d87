// The commands that run a child on the screen the shell leaves (chart, pattern search,
// briefing), the help window, the commands still to come, and a missing airport index.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "plandesk/form_layout.h"
#include "plandesk/tests/desk_session.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

bool formRowsBack(Desk& d) {
  const std::string& form = plandesk::e2e::formImage();
  return d->waitUntil(
      [&] {
        for (int col = 1; col <= 80; ++col)
          if (d->ch(2, col) != static_cast<uint8_t>(form[static_cast<size_t>((80 + col - 1) * 2)]))
            return false;
        return d->cursorRow() == 10 && d->cursorCol() == 10;
      },
      10000);
}

TEST(ChildCommands, ChartRunsMapdeckWithTheDestinationCells) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(1, "KB");
  d->press(Key::F8);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("mapdeck.args"); }, 10000));
  ASSERT_TRUE(formRowsBack(d));
  EXPECT_EQ(d.childRuns("mapdeck"), (std::vector<std::vector<std::string>>{{"mapdeck.exe", "KB"}}));
  EXPECT_EQ(d.cells(10, 49, 2), "KB");
}

TEST(ChildCommands, PatternSearchWaitsOnRow25ThenGivesTheFormBack) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d->alt('s');
  ASSERT_TRUE(
      d->waitUntil([&] { return d.cells(25, 28, 23) == "Hit any key to continue"; }, 10000));
  EXPECT_EQ(d.childRuns("portseek"), (std::vector<std::vector<std::string>>{{"portseek.exe"}}));
  // The child's screen stays until the key: the shell cleared rows 1-24 for it.
  EXPECT_EQ(d.cells(2, 1, 80), std::string(80, ' '));
  d->type("q");
  ASSERT_TRUE(formRowsBack(d));
  EXPECT_EQ(d.cells(25, 1, 80), std::string(80, ' '));
}

TEST(ChildCommands, BriefingRunsBrieferAndNothingElse) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d->alt('d');
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("briefer.args"); }, 10000));
  d.settle();
  EXPECT_EQ(d.childRuns("briefer"), (std::vector<std::vector<std::string>>{{"briefer.exe"}}));
  EXPECT_TRUE(formRowsBack(d));
}

TEST(ChildCommands, BriefingGivesTheDialerTheFormsDepartureTime) {
  for (const auto& [typed, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"14:30", {"briefer.exe", "--departure", "14:30"}},
           {"!", {"briefer.exe"}},         // none given
           {"25:00", {"briefer.exe"}}}) {  // no time of day: the dialer starts all the same
    Desk d(DeskSetup{.recordingChildren = true});
    ASSERT_TRUE(d.waitForForm());
    d.typeInto(plandesk::kDepartureTime, typed);
    d->alt('d');
    ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("briefer.args"); }, 10000));
    d.settle();
    EXPECT_EQ(d.childRuns("briefer"), std::vector<std::vector<std::string>>{args}) << typed;
  }
}

TEST(ChildCommands, TheDialerGivesBackTheScreenItFound) {
  Desk d;  // briefer as built
  ASSERT_TRUE(d.waitForForm());
  d.settle();
  const std::string before = d->displayText();
  d->alt('d');
  ASSERT_TRUE(d->waitForDisplayText("Browse BRIEFER File", 10000));
  d->type("e");
  ASSERT_TRUE(d->waitUntil([&] { return d->displayText() == before; }, 10000));
  d->type("k");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; }));
}

TEST(Help, ShowsTheKeysUntilAKeyThenTheFormAsItWas) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(2, "LAX");
  d.settle();
  const std::string before = d->displayText();
  d->press(Key::F1);
  ASSERT_TRUE(d->waitForDisplayText("ALT X  Exit program"));
  EXPECT_EQ(d.cells(5, 37, 11), "   F1  HELP");
  EXPECT_EQ(d.cells(17, 37, 29), "ALT Z  Show Distance to Dest.");
  EXPECT_EQ(d.cells(18, 37, 33), "ALT G  Route Files for GPS/Tablet");
  EXPECT_EQ(d->attr(4, 35), 95);
  EXPECT_EQ(d->attr(12, 50), 95);
  EXPECT_EQ(d->ch(4, 35), 201);  // double frame
  d->type("x");                  // any key closes; it is not typed into the form
  ASSERT_TRUE(d->waitUntil([&] { return d->displayText() == before; }));
  EXPECT_EQ(d->cursorRow(), 18);
  EXPECT_EQ(d->cursorCol(), 13);
}

// Alt-G says on row 25 why it wrote no route file: the plan's fault as planexport names it.
TEST(RouteFiles, AMissingOrDamagedPlanIsSaidOnRow25AndNoFileWritten) {
  const std::string endpoints =
      "KSFO SAN FRANCISCO INTL                         SAN FRANCISCO              CA\r\n"
      "KSFO OAK  37.6188 122.3754 -13    13 118.85\r\n"
      "KLAX LOS ANGELES INTL                           LOS ANGELES                CA\r\n"
      "KLAX HHR  33.9425 118.4081 -14   126 133.90\r\n";
  struct Case {
    std::map<std::string, std::string> files;
    std::string message;
  } cases[] = {
      {{}, "Unable to open origdest.$$$"},
      {{{"origdest.$$$", endpoints}}, "Unable to open route$$$.$$$"},
      {{{"origdest.$$$", endpoints}, {"route$$$.$$$", "SFO   not a waypoint\r\n"}},
       "route$$$.$$$: line 1 cannot be read"},
  };
  for (const Case& c : cases) {
    Desk d(DeskSetup{.files = c.files});
    ASSERT_TRUE(d.waitForForm());
    d->alt('g');
    const std::string row25 = c.message + std::string(80 - c.message.size(), ' ');
    ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 80) == row25; })) << c.message << "\n"
                                                                           << d->displayText();
    // The rows the run cleared are the form again, the cursor home.
    EXPECT_TRUE(formRowsBack(d));
    for (const char* file : {"KSFO-KLAX.gpx", "KSFO-KLAX.fpl"})
      EXPECT_FALSE(d->fileExists(file)) << c.message << ": " << file;
  }
}

// The typed plan lives only on the screen: a missing index is said, never the planner's end.
TEST(Failures, AMissingAirportIndexIsSaidOnRow25AndThePlannerStays) {
  Desk d(DeskSetup{.without = {"apt.idx"}});
  ASSERT_TRUE(d.waitForForm());
  d->alt('z');
  const std::string message = "Cant open apt.idx";
  ASSERT_TRUE(d->waitUntil([&] { return d->displayAt(25, 1, int(message.size())) == message; }))
      << d->displayText();
  d.settle();
  EXPECT_TRUE(d->running());
}

}  // namespace
