// F7 and "info.dft" across restarts: the values come back as typed, and a file that cannot
// be written is said and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plandesk/form_layout.h"
#include "plandesk/tests/desk_session.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

// Types figures shorter than their fields, then F7; returns "info.dft".
std::string updateDefaults(Desk& d) {
  d->press(Key::F7);
  EXPECT_TRUE(d->waitUntil(
      [&] { return d->fileExists("info.dft") && d->cursorRow() == 10 && d->cursorCol() == 10; }));
  d.settle();
  return d->readFile("info.dft");
}

// Start-up right-justifies the altitude, climb speed and climb rate; F7 on those cells must
// give the same file again, or the next start shows "_500" and F4 refuses it.
TEST(UpdateDefaults, ShortValuesSurviveRestartsAndStillPassTheCheck) {
  const std::string expected = "! ! 45 90 40 G 70 500 8 \r\n!\r\n!\r\n";
  std::string written;
  {
    Desk d;
    ASSERT_TRUE(d.waitForForm());
    d.typeInto(6, "45");  // 2 of the 3 altitude cells
    d->press(Key::Tab);
    d->type("90");
    d->press(Key::Tab);
    d->type("40");
    d->press(Key::Tab);
    d->type("G70");
    d->press(Key::Tab);
    d->type("500");
    d->press(Key::Tab);
    d->type("8");
    written = updateDefaults(d);
    EXPECT_EQ(written, expected);
  }
  {
    Desk d(DeskSetup{.files = {{"info.dft", written}}});
    ASSERT_TRUE(d.waitForForm());
    ASSERT_TRUE(d->waitUntil([&] { return d.cells(22, 48, 4) == " 500"; })) << d->displayText();
    written = updateDefaults(d);  // nothing typed: the values as start-up showed them
    EXPECT_EQ(written, expected);
  }
  Desk d(DeskSetup{.files = {{"info.dft", written}}, .recordingChildren = true});
  ASSERT_TRUE(d.waitForForm());
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(22, 48, 4) == " 500"; })) << d->displayText();
  EXPECT_EQ(d.cells(21, 45, 5), " 4500");
  EXPECT_EQ(d.cells(22, 30, 3), " 70");
  d->press(Key::F4);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("logshow.args"); }, 10000))
      << d->displayText();
  const auto logcalc = d.childRuns("logcalc");
  ASSERT_EQ(logcalc.size(), 1u);
  EXPECT_EQ(logcalc[0],
            (std::vector<std::string>{"logcalc.exe", "4500", "90", "40", "G", "70", "500", "8"}));
}

// "fixtures/info.dft" was written by F7 from the values below. Pilots' saved files must read
// and write back as they are: typed again, the values give those bytes, and the file read at
// start-up and saved untouched gives them again.
TEST(UpdateDefaults, ThePilotsSavedFileStaysByteForByte) {
  std::ifstream in(
      std::filesystem::path(NAVSUITE_SOURCE_DIR) / "programs/plandesk/tests/fixtures/info.dft",
      std::ios::binary);
  const std::string saved(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(saved.empty());
  const struct {
    int field;
    const char* typed;
  } values[] = {
      {plandesk::kPlanText1, "C172 SKYHK"},
      {plandesk::kPlanText2, "N123AB"},
      {plandesk::kAltitude, "65"},
      {plandesk::kAirspeed, "115"},
      {plandesk::kFuelAmount, "40"},
      {plandesk::kFuelUnit, "G"},
      {plandesk::kClimbSpeed, "75"},
      {plandesk::kClimbRate, "700"},
      {plandesk::kFuelRate, "8.5"},
      {plandesk::kPlanText3, "JOHN Q PILOT 555-0100 HOME"},
      {plandesk::kPlanText4, "KSAC HANGR 7"},
  };
  {
    Desk d;
    ASSERT_TRUE(d.waitForForm());
    for (const auto& v : values) d.typeInto(v.field, v.typed);
    const std::string written = updateDefaults(d);
    EXPECT_EQ(written, saved);
  }
  Desk d(DeskSetup{.files = {{"info.dft", saved}}});
  ASSERT_TRUE(d.waitForForm());
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(23, 9, 26) == "JOHN Q PILOT 555-0100 HOME"; }))
      << d->displayText();
  std::filesystem::remove(d->dir() / "info.dft");  // so that the file read is F7's
  EXPECT_EQ(updateDefaults(d), saved);
}

// The pilot's values are not saved: the file stays, row 25 says so until a key, and
// leaving still offers to save them.
TEST(UpdateDefaults, AFileThatCannotBeWrittenIsSaidAndTheValuesStayUnsaved) {
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  std::filesystem::create_directory(d->dir() / "info.dft");  // in the way of the file
  d.typeInto(4, "C172");
  d->press(Key::F7);
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 24) == "UNABLE TO WRITE info.dft"; }))
      << d->displayText();
  EXPECT_TRUE(d->waitForText("UNABLE TO WRITE info.dft"));
  d->type(" ");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(25, 1, 24) == std::string(24, ' '); }));
  EXPECT_TRUE(d->waitUntil([&] { return d->cursorRow() == 10 && d->cursorCol() == 10; }));
  EXPECT_TRUE(std::filesystem::is_directory(d->dir() / "info.dft"));
  d->alt('x');
  EXPECT_TRUE(d->waitForDisplayText("Would you like to update the"));
}

}  // namespace
