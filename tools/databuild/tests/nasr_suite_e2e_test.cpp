// The suite on a data directory built by `databuild --nasr` from the subscription fixture: the
// planner's start-up warning for the fixture's cycle and its help naming it, F2 (routegen and
// the waypoint editor on an airway of the airway file), F3, F4 (logcalc), F5's supplement and
// F8's chart, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plandesk/tests/desk_session.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

using harness::Key;
using plandesk::e2e::backOnTheForm;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

std::vector<std::string> firstWords(const std::string& text) {
  std::vector<std::string> words;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    words.push_back(text.substr(at, text.find_first_of(" \r\n", at) - at));
  return words;
}

TEST(NasrSuite, ThePlannerAndItsChildrenRunOnTheSubscriptionsData) {
  TempDir built("nasr-suite-");
  const std::string data = (built.path() / "data").string();
  ASSERT_EQ(buildNasrFixtureData(data), "");
  Desk d(DeskSetup{.files = {{"platform.cfg", "printer = file log.prn\ngraphics = headless .\n"},
                             {"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")},
                             {"events", "key Alt-R\nkey F1\nkey Enter\n"}},
                   .withEditorImage = true,
                   .dataDir = data});
  ASSERT_TRUE(d.waitForForm());
  // The fixture's cycle, 2026-10-01, is more than 56 days before any day this test runs.
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 22) == "Data cycle 2026-10-01 "; }))
      << d->displayText();
  d->press(Key::F1);
  ASSERT_TRUE(d->waitForDisplayText("ALT X  Exit program"));
  // The window's last rows may reach the screen a moment after the ones above them.
  d->waitUntil([&] { return d.cells(20, 37, 26) == " DATA  2026-10-01 FAA NASR"; });
  EXPECT_EQ(d.cells(20, 37, 26), " DATA  2026-10-01 FAA NASR");
  d->type(" ");
  ASSERT_TRUE(d->waitUntil(
      [&] { return d->displayText().find("ALT X  Exit program") == std::string::npos; }));

  d.typeInto(0, "KSFO");
  d->type("KOAK");
  d->type("SFO V25 PYE");
  d->press(Key::Tab, 4);
  d->type("045120");
  d->type("60");
  d->press(Key::Tab);
  d->type("G08005009.5");
  d.settle();

  // F2: routegen walks V25 through BRINY, a fix only the fix file gives; the editor opens.
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(4, 3, 18) == "KSFO       AIRPORT"; }, 10000))
      << d->displayText();
  EXPECT_EQ(firstWords(d->readFile("route$$$.$$$")),
            (std::vector<std::string>{"SFO", "BRINY", "PYE"}));
  EXPECT_EQ(firstWords(d->readFile("origdest.$$$")),
            (std::vector<std::string>{"KSFO", "KSFO", "KOAK", "KOAK"}));
  d->press(Key::Esc);
  ASSERT_TRUE(d->waitForDisplayText("Hit ESC again if you really want to exit"));
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_EQ(firstWords(d->readFile("planwind.$$$")),
            (std::vector<std::string>{"KSFO", "SFO", "BRINY", "PYE"}));

  // F3: the flight service station and the sectional the subscription names.
  d->press(Key::F3);
  ASSERT_TRUE(d->waitForDisplayText("Hit Any Key to Return to Main Screen")) << d->displayText();
  EXPECT_EQ(d.cells(3, 10, 4), "KSFO");
  EXPECT_EQ(d.cells(4, 9, 18), "SAN FRANCISCO INTL");
  EXPECT_EQ(d.cells(7, 8, 3), "OAK");
  EXPECT_EQ(d.cells(7, 24, 16), "SAN FRANCISCO   ");
  EXPECT_EQ(d.cells(3, 49, 4), "KOAK");
  d->type(" ");
  ASSERT_TRUE(backOnTheForm(d));

  // F4: logcalc's log of the plan, in the viewer.
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForText("From KSFO  to KOAK", 10000)) << d->screen().text();
  const std::string log = d->readFile("fplanout.$$$");
  for (const char* point : {"SFO", "BRINY", "PYE"})
    EXPECT_NE(log.find(point), std::string::npos) << point;
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));

  // F5: the supplement's airport page prints the fuel and repair the subscription gives.
  d->press(Key::F5);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 11) == "Appended to"; }, 15000))
      << d->displayText();
  d->press(Key::Home);  // the key after the line acts: Home leaves the form as it is
  ASSERT_TRUE(backOnTheForm(d));
  const std::string job = d->readFile("log.prn");
  const std::string supplement =
      job.substr(std::min(job.find("SKYFARER FLIGHT PLAN SUPPLEMENT"), job.size()));
  for (const char* line : {"FSS: OAK    SECTIONAL: SAN FRANCISCO     MAGVAR: 13E",
                           "REPAIR FACILTIES:  AIRFRAME MAJOR ENGINE MAJOR ", "FUEL: 100LL JET-A",
                           "Pri. Apch-Dep: NORCAL             135.65"})
    EXPECT_NE(supplement.find(line), std::string::npos) << line << "\n" << supplement;

  // F8: the chart draws the destination headless from the chart files, then the form is back.
  d->press(Key::F8);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("0003.png"); }, 15000))
      << "the chart's frames";
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_TRUE(d->fileExists("0000.png"));
}

}  // namespace
