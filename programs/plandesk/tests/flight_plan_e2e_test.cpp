// F4 and F5: the value check, the computation and viewer, the printer and supplement runs
// with the values on their command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "plandesk/tests/desk_session.h"
#include "tests/support/case_names.h"

using harness::Key;
using plandesk::e2e::backOnTheForm;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

TEST(ComputeAndView, ShowsTheLogOfTheVerifiedPlanThenTheFormAgain) {
  Desk d(DeskSetup{.withEditorImage = true});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil(
      [&] { return d->fileExists("route$$$.$$$") && d->readFile("route$$$.$$$").size() > 0; },
      10000));
  // The waypoint editor opens on the verified plan; leaving it with no wind typed saves one
  // line per point, the wind in effect being none.
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(4, 3, 18) == "KFIX       AIRPORT"; }, 10000))
      << d->displayText();
  d->press(Key::Esc);
  ASSERT_TRUE(d->waitForDisplayText("Hit ESC again if you really want to exit"));
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));
  const std::string calm =
      "KFIX   0  -1\r\nFXA   0  -1\r\nWESTY   0  -1\r\nCROSS   0  -1\r\nSTRAI   0  -1\r\nFXB   0  "
      "-1\r\n";
  EXPECT_EQ(d->readFile("planwind.$$$"), calm);
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForText("From KFIX  to KSAC", 10000)) << d->screen().text();
  EXPECT_TRUE(d->fileExists("fplanout.$$$"));
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_EQ(d.cells(18, 10, 10), "FXA V2 FXB");
  EXPECT_EQ(d->displayText().find("From KFIX"), std::string::npos);
}

// A log that cannot be computed leaves none behind: the viewer says there is none rather
// than show the last plan's as this one's, and logcalc's message stays readable on row 25.
TEST(ComputeAndView, AFailedComputationLeavesNoOldLogAndItsMessageInView) {
  Desk d(DeskSetup{.withEditorImage = true});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  ASSERT_NO_FATAL_FAILURE(plandesk::e2e::verifyFixturePlan(d));
  d->writeFile("fplanout.$$$", "From KOLD  to KOLD  the last plan's log\r\n");
  d->writeFile("planwind.$$$", "KFIX 270\r\n");  // a wind without its velocity
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForDisplayText("There is no navigation log yet.", 10000)) << d->displayText();
  const std::string message = "planwind.$$$: line 1 cannot be read";
  EXPECT_EQ(d.cells(25, 1, int(message.size())), message);
  EXPECT_TRUE(d->waitForText(message));  // on the terminal as well
  EXPECT_EQ(d->displayText().find("KOLD"), std::string::npos);
  EXPECT_FALSE(d->fileExists("fplanout.$$$"));
  d->type(" ");
  ASSERT_TRUE(backOnTheForm(d));
}

// A wind on the nose of leg FXA-WESTY well above the airspeed: the log shows no ground speed
// for the leg, and row 25 names it under the log and after it.
TEST(ComputeAndView, ALegIntoAWindAboveTheAirspeedIsNamedOnRow25) {
  Desk d(DeskSetup{.withEditorImage = true});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  ASSERT_NO_FATAL_FAILURE(plandesk::e2e::verifyFixturePlan(d));
  // The calm log gives the leg's magnetic course; the wind then blows from it.
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForText("From KFIX  to KSAC", 10000)) << d->screen().text();
  const std::string calm = d->readFile("fplanout.$$$");
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));
  const size_t row = calm.find("FXA");
  ASSERT_NE(row, std::string::npos);
  const std::string course = calm.substr(calm.rfind('\n', row) + 1 + 43, 3);
  d->writeFile("planwind.$$$", "KFIX   0  -1\r\nFXA " + course +
                                   " 250\r\nWESTY   0   0\r\nCROSS   0  -1\r\nSTRAI   0  "
                                   "-1\r\nFXB   0  -1\r\n");
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForText("Flight Time WIND>TAS", 10000)) << d->screen().text();
  const std::string log = d->readFile("fplanout.$$$");
  const std::string legRow = log.substr(log.find("FXA"), 60);
  EXPECT_NE(legRow.find("W>TAS"), std::string::npos) << legRow;
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));
  const std::string message = "Wind above true airspeed on leg FXA-WESTY: no ground speed";
  EXPECT_EQ(d.cells(25, 1, int(message.size())), message) << d->displayText();

  // Calm again: the next log says nothing of the last one's leg.
  d->writeFile("planwind.$$$", "KFIX   0   0\r\n");
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForText("From KFIX  to KSAC", 10000)) << d->screen().text();
  d->press(Key::Esc);
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_EQ(d.cells(25, 1, int(message.size())), std::string(message.size(), ' '));
}

// After printing, row 25 may say where the jobs went until the next key, which then acts:
// Home takes the line down and leaves the cursor at home.
void dismissPrintedLine(Desk& d) {
  backOnTheForm(d);
  d.settle();
  if (d.cells(25, 1, 8) != std::string(8, ' ')) d->press(Key::Home);
}

struct Unreasonable {
  const char* name;
  const char* altitude;
  const char* airspeed;
  const char* climbSpeed;
  const char* climbRate;
  const char* message;
};
// The case's name, not its bytes, in the test's listing.
void PrintTo(const Unreasonable& u, std::ostream* out) { *out << u.name; }

class CheckPlanValuesE2e : public ::testing::TestWithParam<Unreasonable> {};

TEST_P(CheckPlanValuesE2e, ShowTheBoxAndRunNothing) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  const Unreasonable& u = GetParam();
  d.typeInto(6, u.altitude);
  d.typeInto(7, u.airspeed);
  d.typeInto(10, u.climbSpeed);
  d.typeInto(11, u.climbRate);
  d->press(Key::F4);
  ASSERT_TRUE(d->waitForDisplayText("Unreasonable value"));
  EXPECT_NE(d->displayRow(15).find(u.message), std::string::npos) << d->displayRow(15);
  EXPECT_NE(d->displayRow(16).find("Hit any key to continue"), std::string::npos);
  d->type(" ");
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_FALSE(d->fileExists("logcalc.args"));
  EXPECT_FALSE(d->fileExists("logshow.args"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, CheckPlanValuesE2e,
    ::testing::Values(
        Unreasonable{"AltitudeBelow1500", "014", "120", "080", "0500", "Altitude = 01400"},
        Unreasonable{"AltitudeOfNoNumber", ";x0", "120", "080", "0500", "Altitude = ;X000"},
        Unreasonable{"AirspeedBelow60", "045", "59 ", "080", "0500", "Airspeed = 59 "},
        Unreasonable{"ClimbSpeedBelow50", "045", "120", "49", "0500", "Climbspeed = 49 "},
        Unreasonable{"ClimbRateBelow100", "045", "120", "080", "99", "Climbrate = 99  "}),
    namedAsPrinted);

// F2 runs neither the route nor the editor at an altitude F4 would refuse.
TEST(VerifyRoute, RefusesAnUnreasonableAltitudeFirst) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "01 ");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitForDisplayText("Unreasonable value"));
  EXPECT_NE(d->displayRow(15).find("Altitude = 0100"), std::string::npos) << d->displayRow(15);
  d->type(" ");
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_FALSE(d->fileExists("route$$$.$$$"));
  EXPECT_FALSE(d->fileExists("legtune.args"));
}

// "85" typed into the hundreds is 8500 ft, as "085" is, for the editor and both logs.
TEST(ComputeAndPrint, AnAltitudeTypedWithoutItsLeadingZeroIsTheSame) {
  std::map<std::string, std::string> results[2];
  const char* altitudes[2] = {"085", "85 "};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(altitudes[k]);
    Desk d(DeskSetup{.files = {{"platform.cfg", "printer = file log.prn\n"},
                               {"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")}},
                     .withEditorImage = true});
    ASSERT_TRUE(d.waitForForm());
    plandesk::e2e::typeFixturePlan(d);
    d.typeInto(6, altitudes[k]);
    ASSERT_NO_FATAL_FAILURE(plandesk::e2e::verifyFixturePlan(d));
    d->press(Key::F4);
    ASSERT_TRUE(d->waitForText("From KFIX  to KSAC", 10000)) << d->screen().text();
    d->press(Key::Esc);
    ASSERT_TRUE(backOnTheForm(d));
    d->press(Key::F5);
    ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 11) == "Appended to"; }, 15000))
        << d->displayText();
    d->press(Key::Home);  // the key after the line acts: Home leaves the form as it is
    ASSERT_TRUE(backOnTheForm(d));
    const std::string job = d->readFile("log.prn");
    const size_t supplement = job.rfind('\f', job.find("SKYFARER FLIGHT PLAN SUPPLEMENT"));
    ASSERT_NE(supplement, std::string::npos);
    results[k] = {{"planwind.$$$", d->readFile("planwind.$$$")},
                  {"fplanout.$$$", d->readFile("fplanout.$$$")},
                  {"printed log", job.substr(0, supplement)}};
  }
  for (const auto& [name, text] : results[0]) {
    EXPECT_FALSE(text.empty()) << name;
    EXPECT_EQ(results[1][name], text) << name;
  }
  EXPECT_NE(results[0]["fplanout.$$$"].find("KFIX"), std::string::npos);
}

// A departure time that is no time of day is refused before anything is printed.
TEST(ComputeAndPrint, RefusesADepartureTimeThatIsNoTimeOfDay) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d.typeInto(6, "045120");
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d.typeInto(15, "25:00");  // the departure time
  d->press(Key::F5);
  ASSERT_TRUE(d->waitForDisplayText("Unreasonable value"));
  EXPECT_NE(d->displayRow(15).find("Dep Time = 25:00"), std::string::npos) << d->displayRow(15);
  d->type(" ");
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_FALSE(d->fileExists("hardlog.args"));
  EXPECT_FALSE(d->fileExists("addendum.args"));
}

TEST(ComputeAndView, EachValueIsOneArgumentWhateverItsBlanks) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(6, "045120");  // altitude, airspeed
  d->type("$(id) ;");       // fuel amount: shell syntax, with blanks inside
  d->press(Key::Tab, 2);    // fuel unit left blank
  d->type("080");
  d->type("0500");
  d->type("9.5");
  d->press(Key::F4);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("logshow.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  const auto logcalc = d.childRuns("logcalc");
  ASSERT_EQ(logcalc.size(), 1u);
  EXPECT_EQ(logcalc[0], (std::vector<std::string>{"logcalc.exe", "04500", "120", "$(ID) ;", "",
                                                  "080", "0500", "9.5"}));
  EXPECT_EQ(d.childRuns("logshow"), (std::vector<std::vector<std::string>>{{"logshow.exe"}}));
}

TEST(ComputeAndPrint, RunsTheLogPrinterThenWritesTheSupplementForAddendum) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045");  // F2 takes the editor's winds at the altitude
  d->press(Key::F2);     // verified, so F5 may print
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d.typeInto(4, "CESSNA 172");  // planText1, with a blank
  d->type("N123AB");            // planText2
  d->type("045120");
  d->type("60");
  d->press(Key::Tab);
  d->type("G080");
  d->type("0500");
  d->type("9.5");
  d->press(Key::Tab, 2);  // planText3 left empty
  d->type("555 1234");    // planText4; the departure time stays blank
  d->press(Key::F5);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("addendum.args"); }, 10000));
  dismissPrintedLine(d);
  ASSERT_TRUE(backOnTheForm(d));
  const auto hardlog = d.childRuns("hardlog");
  ASSERT_EQ(hardlog.size(), 1u);
  EXPECT_EQ(hardlog[0], (std::vector<std::string>{"hardlog.exe", "04500", "120", "60", "G", "080",
                                                  "0500", "9.5", "!"}));
  EXPECT_EQ(d.childRuns("addendum"), (std::vector<std::vector<std::string>>{{"addendum.exe"}}));
  EXPECT_EQ(d->readFile("plansupp.$$$"),
            "KFIX\r\nKSAC\r\nCESSNA_172\r\nN123AB\r\n04500\r\n120\r\n60\r\nG\r\n080\r\n0500\r\n9."
            "5\r\n! \r\n"
            "555_1234\r\n!\r\nFXA V2 FXB\r\n");
}

TEST(ComputeAndPrint, ASupplementThatCannotBeWrittenIsSaidAndAddendumDoesNotRun) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  std::filesystem::create_directory(d->dir() / "plansupp.$$$");  // in the way of the file
  d.typeInto(6, "045120");
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d->press(Key::F5);
  ASSERT_TRUE(
      d->waitUntil([&] { return d.cells(25, 1, 28) == "UNABLE TO WRITE plansupp.$$$"; }, 10000));
  EXPECT_TRUE(d->fileExists("hardlog.args"));
  EXPECT_FALSE(d->fileExists("addendum.args"));
  // Over the form given back, until the next key, which is typed into the form as always.
  ASSERT_TRUE(backOnTheForm(d));
  d.settle();
  EXPECT_EQ(d.cells(25, 1, 28), "UNABLE TO WRITE plansupp.$$$");
  d->type("k");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 28) == std::string(28, ' '); }));
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; }));
  EXPECT_EQ(d->cursorCol(), 11);
}

TEST(ComputeAndPrint, RefusesWhileTheRouteIsChanged) {
  Desk d(DeskSetup{.recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  d->type("K");
  d->press(Key::F5);
  ASSERT_TRUE(d->waitForDisplayText("before printing Flight Plan."));
  d->type(" ");
  ASSERT_TRUE(backOnTheForm(d));
  EXPECT_FALSE(d->fileExists("hardlog.args"));
}

// With the real addendum and the printer a file: row 25 names the file and waits; the file
// holds the supplement's pages and the form with the plan's values.
TEST(ComputeAndPrint, TheSupplementReachesThePrinterFileAndRow25SaysWhere) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "printer = file supplement.prn\n"},
                             {"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")}},
                   .recordingChildren = true,
                   .realChildren = {"addendum"}});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d.typeInto(4, "C172");
  d->press(Key::Tab);
  d->type("N123AB");
  d->type("045120");
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d->press(Key::F5);
  const std::string where = "Appended to supplement.prn";
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, int(where.size())) == where; }, 10000))
      << d->displayText();
  d.settle();
  EXPECT_EQ(d.cells(25, 1, int(where.size())), where);  // until a key is pressed
  EXPECT_EQ(d->cursorRow(), 10);                        // on the form, which takes that key
  EXPECT_EQ(d->cursorCol(), 10);
  d->press(Key::Tab);
  ASSERT_TRUE(d->waitUntil([&] { return d->cursorCol() == 49; })) << "Tab went to the destination";
  EXPECT_EQ(d.cells(25, 1, int(where.size())), std::string(where.size(), ' '));

  const std::string job = d->readFile("supplement.prn");
  EXPECT_EQ(job.rfind("\f" + std::string(17, ' ') + "SKYFARER FLIGHT PLAN SUPPLEMENT\r\n", 0), 0u)
      << job.substr(0, 100);
  EXPECT_NE(job.find("\xBA ID: KFIX  NAME: "), std::string::npos);
  EXPECT_NE(job.find("\xBA ID: KSAC  NAME: "), std::string::npos);
  const size_t form = job.find('\f', 1);
  ASSERT_NE(form, std::string::npos);
  // The form's rows end at the international flight plan's page.
  const size_t icao = job.find('\f', form + 1);
  ASSERT_NE(icao, std::string::npos);
  std::vector<std::string> rows;
  for (size_t at = form + 1, end; (end = job.find("\r\n", at)) < icao; at = end + 2)
    rows.push_back(job.substr(at, end - at));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[3].substr(15, 6), "N123AB");
  EXPECT_EQ(rows[3].substr(24, 4), "C172");
  EXPECT_EQ(rows[3].substr(48, 4), "KFIX");
  EXPECT_EQ(rows[3].substr(59, 4), "    ");  // no departure time: written as "!", shown blank
  EXPECT_EQ(rows[3].substr(71, 5), "04500");
  EXPECT_EQ(rows[7].substr(6, 10), "FXA V2 FXB");
  EXPECT_EQ(rows[12].substr(5, 4), "KSAC");
  EXPECT_EQ(rows[16].substr(40, 2), "  ");  // an empty plan text
}

// Printed to PDF: row 25 names the folder by its absolute name, as the pilot can find it from
// anywhere, and the key after it acts on the form.
TEST(ComputeAndPrint, PdfPagesAreNamedWithTheirFolder) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "printer = pdf out\n"},
                             {"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")}},
                   .recordingChildren = true,
                   .realChildren = {"addendum"}});
  ASSERT_TRUE(d.waitForForm());
  std::filesystem::create_directory(d->dir() / "out");
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045120");
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d->press(Key::F5);
  const std::string where =
      "Printed to PDF in " + std::filesystem::canonical(d->dir() / "out").string() + ": addendum-";
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, int(where.size())) == where; }, 15000))
      << d->displayText();
  ASSERT_TRUE(backOnTheForm(d));
  d->press(Key::Tab);
  ASSERT_TRUE(d->waitUntil([&] { return d->cursorCol() == 49; })) << "Tab went to the destination";
  EXPECT_EQ(d.cells(25, 1, 80), std::string(80, ' '));
}

// F5 whose jobs fail: row 25 names each job and what became of it, never "Appended to"
// alone, and a program's own error stays readable.
struct FailingPrint {
  const char* name;
  const char* printer;
  std::vector<std::string> real;  // the children that run as built
  std::map<std::string, std::string> files;
  const char* line;  // row 25
};

void PrintTo(const FailingPrint& c, std::ostream* os) { *os << c.name; }

class ComputeAndPrintFailing : public ::testing::TestWithParam<FailingPrint> {};

TEST_P(ComputeAndPrintFailing, Row25SaysWhichJobFailedAndWhy) {
  const FailingPrint& c = GetParam();
  std::map<std::string, std::string> files = c.files;
  files["platform.cfg"] = std::string("printer = ") + c.printer + "\n";
  files.try_emplace("faaplan.scd", plandesk::e2e::screenImage("faaplan.scd"));
  Desk d(DeskSetup{.files = files, .recordingChildren = true, .realChildren = c.real});
  ASSERT_TRUE(d.waitForForm());
  for (const auto& [name, content] : c.files)
    if (content.empty() && name == "faaplan.scd")
      std::filesystem::remove(d->dir() / name);  // an empty one: gone
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045120");  // F2 takes the altitude as F4 does
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d->press(Key::F5);
  const std::string line = c.line;
  ASSERT_TRUE(
      d->waitUntil([&] { return d.cells(25, 1, int(line.size()) + 1) == line + " "; }, 15000))
      << d->displayText();
  ASSERT_TRUE(backOnTheForm(d));
  d->press(Key::Home);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, int(line.size())) != line; }));
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ComputeAndPrintFailing,
    ::testing::Values(
        FailingPrint{
            "LogWithoutWinds",
            "file out.prn",
            {"hardlog", "addendum"},
            {{"origdest.$$$", "KFIX\r\nKSAC\r\n"}, {"route$$$.$$$", ""}, {"print.set", "27 64\n"}},
            "log: Unable to open planwind.$$$; supplement: appended to out.prn"},
        FailingPrint{"CommandThatFails",
                     "command /bin/false",
                     {"addendum"},
                     {},
                     "supplement: false exited with status 1"},
        FailingPrint{"FullFile",
                     "file /dev/full",
                     {"addendum"},
                     {},
                     "supplement: /dev/full: No space left on device"},
        // The pages before the form went, but the supplement's own error is what row 25 says.
        FailingPrint{"NoFormImage",
                     "file out.prn",
                     {"addendum"},
                     {{"faaplan.scd", ""}},
                     "supplement: file faaplan.scd not found"}),
    namedAsPrinted);

// An aircraft profile that no filed plan can carry stops the supplement before its first
// page: nothing of it is printed, and the rows above the form name the line and the key.
TEST(ComputeAndPrint, ARefusedAircraftProfilePrintsNoSupplementAndSaysWhy) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "printer = file out.prn\n"},
                             {"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")},
                             {"aircraft.pro", "persons = 2\nequipment = SQ\n"}},
                   .recordingChildren = true,
                   .realChildren = {"addendum"}});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045120");
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d->press(Key::F5);
  // Broken at blanks from its end: the tail on row 25, the rest on the row above.
  const std::string rows[] = {
      "supplement: aircraft.pro line",
      "2: equipment \"SQ\" holds Q, which is no equipment code of the AIM (TBL 5-1-4)"};
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, int(rows[1].size())) == rows[1]; }, 15000))
      << d->displayText();
  EXPECT_EQ(d.cells(24, 1, int(rows[0].size())), rows[0]);
  EXPECT_TRUE(d->fileExists("hardlog.args"));  // the log's turn came first
  EXPECT_FALSE(d->fileExists("out.prn"));
  EXPECT_FALSE(d->fileExists("fpl.txt"));
}

// Both jobs fail at a printing command far down a long folder: row 25, and the row it takes
// above, keep each job's own reason, and the next key gives the form back whole.
TEST(ComputeAndPrint, EachFailedJobKeepsItsReasonBesideALongTarget) {
  const std::string folder = "printing/through-the-flying-club-office/queue-of-the-laser-printer";
  Desk d(DeskSetup{.files = {{"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")}},
                   .recordingChildren = true,
                   .realChildren = {"hardlog", "addendum"}});
  std::filesystem::create_directories(d->dir() / folder);
  const std::filesystem::path command = d->dir() / folder / "send-to-the-club-printer";
  // The first job finds a paper jam, the second a held queue.
  d->writeFile(folder + "/send-to-the-club-printer",
               "#!/bin/sh\ncat >/dev/null\nif [ -e jammed ]; then echo 'queue held by the "
               "club' >&2; else touch jammed; echo 'paper jam in tray 2' >&2; fi\nexit 1\n");
  std::filesystem::permissions(command, std::filesystem::perms::owner_all);
  d->writeFile("platform.cfg", "printer = command " + command.string() + "\n");
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(0, "KFIXKSAC");
  d->type("FXA V2 FXB");
  d.typeInto(6, "045120");
  d->press(Key::Tab, 2);
  d->type("080");
  d->type("0500");
  d->press(Key::F2);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("legtune.args"); }, 10000));
  ASSERT_TRUE(backOnTheForm(d));
  d->writeFile("planwind.$$$",
               "KFIX   0  -1\r\nFXA   0  -1\r\nWESTY   0  -1\r\nCROSS   0  -1\r\nSTRAI   0  "
               "-1\r\nFXB   0  -1\r\n");
  std::string formRows;
  for (int row = 21; row <= 24; ++row) formRows += d.cells(row, 1, 80);
  d->press(Key::F5);
  ASSERT_TRUE(d->waitUntil(
      [&] { return d.cells(25, 1, 80).find("held by the club") != std::string::npos; }, 15000))
      << d->displayText();
  ASSERT_TRUE(backOnTheForm(d));
  // Broken at blanks from its end, each row drawn over the form as far as its text goes.
  const std::string rows[] = {
      "log:", "send-to-the-club-printer exited with status 1: paper jam in tray 2; supplement:",
      "send-to-the-club-printer exited with status 1: queue held by the club"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(d.cells(23 + i, 1, int(rows[i].size())), rows[i]) << d->displayText();
  EXPECT_EQ(d.cells(25, 1, 80), rows[2] + std::string(80 - rows[2].size(), ' '));
  d->press(Key::Home);
  ASSERT_TRUE(d->waitUntil([&] {
    std::string now;
    for (int row = 21; row <= 24; ++row) now += d.cells(row, 1, 80);
    return now == formRows;
  })) << d->displayText();
}

}  // namespace
