// Start-up: the title image, the plan form after the title's wait, the defaults of
// "info.dft", and the messages of a missing image.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "plandesk/tests/desk_session.h"
#include "tests/support/case_names.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

std::string image(const char* name) {
  std::ifstream in(std::filesystem::path(NAVSUITE_SCREENS_DIR) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool showsImage(harness::Session& s, const std::string& img) {
  for (int row = 1; row <= 24; ++row)
    for (int col = 1; col <= 80; ++col) {
      size_t at = static_cast<size_t>(((row - 1) * 80 + (col - 1)) * 2);
      if (s.ch(row, col) != static_cast<uint8_t>(img[at]) ||
          s.attr(row, col) != static_cast<uint8_t>(img[at + 1]))
        return false;
    }
  return true;
}

TEST(StartUp, TitleForASecondThenTheFormWithTheCursorInTheOrigin) {
  const std::string title = image("amfl.scd");
  const std::string form = image("afpi.scd");
  ASSERT_EQ(title.size(), 3840u);
  ASSERT_EQ(form.size(), 3840u);
  Desk d;
  ASSERT_TRUE(d->waitUntil([&] { return showsImage(d.s(), title); }));
  const auto shown = std::chrono::steady_clock::now();
  ASSERT_TRUE(d->waitUntil([&] { return showsImage(d.s(), form); }, 5000));
  const auto waited = std::chrono::steady_clock::now() - shown;
  EXPECT_GE(waited, std::chrono::milliseconds(500));  // the title stays about a second
  EXPECT_EQ(d->cursorRow(), 10);
  EXPECT_EQ(d->cursorCol(), 10);
  // Row 25 is not the images': the start-up leaves it blank.
  EXPECT_EQ(d.cells(25, 1, 80), std::string(80, ' '));
  EXPECT_TRUE(d->waitForText("DEPARTURE"));  // what the terminal shows too
}

struct MissingImage {
  const char* file;
  const char* message;
};

void PrintTo(const MissingImage& c, std::ostream* os) { *os << c.file; }

class StartUpWithout : public ::testing::TestWithParam<MissingImage> {};

TEST_P(StartUpWithout, SaysWhichImageIsMissingAndEndsWithStatus0) {
  Desk d(DeskSetup{.without = {GetParam().file}});
  EXPECT_EQ(d->waitExit(5000), 0);
  EXPECT_NE(d->output().find(GetParam().message), std::string::npos) << d->output();
}

INSTANTIATE_TEST_SUITE_P(Images, StartUpWithout,
                         ::testing::Values(MissingImage{"amfl.scd", "file amfl.scd not found "},
                                           MissingImage{"afd.scd", "file afd.scd not found "},
                                           MissingImage{"afpi.scd", "file afpi.scd not found"}),
                         namedAsPrinted);

TEST(StartUp, ShowsTheDefaultsInTheirFieldsInYellow) {
  Desk d(DeskSetup{
      .files = {
          {"info.dft", "C172 N123AB 85 120 60 G 80 500 9.5 \r\n555-1234\r\nJOHN Q PILOT\r\n"}}});
  ASSERT_TRUE(d.waitForForm());
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(23, 9, 12) == "JOHN Q PILOT"; }));
  struct Shown {
    int row, col;
    const char* text;
  } shown[] = {
      {21, 12, "C172      "}, {21, 33, "N123AB"},   {21, 45, " 85"}, {21, 57, "120"},
      {21, 71, "60      "},   {22, 14, "G"},        {22, 30, " 80"}, {22, 48, " 500"},
      {22, 73, "9.5   "},     {23, 44, "555-1234"},
  };
  for (const Shown& s : shown)
    EXPECT_EQ(d.cells(s.row, s.col, int(std::strlen(s.text))), s.text) << s.row << "," << s.col;
  EXPECT_EQ(d->attr(21, 12), 0x0E);
  EXPECT_EQ(d->attr(23, 9), 0x0E);
  // The two form cells after the altitude field are the image's.
  EXPECT_EQ(d.cells(21, 45, 5), " 8500");
}

TEST(StartUp, AFileWithoutItsThirdLineLeavesField13AsTheFormShowsIt) {
  Desk d(DeskSetup{.files = {{"info.dft", "A B 085 120 60 G 080 0500 9.5\nPHONE\n"}}});
  ASSERT_TRUE(d.waitForForm());
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(23, 44, 5) == "PHONE"; }));
  const std::string& form = plandesk::e2e::formImage();
  for (int col = 9; col <= 35; ++col) {
    size_t at = static_cast<size_t>(((23 - 1) * 80 + (col - 1)) * 2);
    EXPECT_EQ(d->ch(23, col), static_cast<uint8_t>(form[at])) << col;
    EXPECT_EQ(d->attr(23, col), static_cast<uint8_t>(form[at + 1])) << col;
  }
}

TEST(StartUp, UpdateDefaultsThenARestartShowsThem) {
  std::string written;
  {
    Desk d;
    ASSERT_TRUE(d.waitForForm());
    d.typeInto(4, "C172");  // planText1
    d->press(Key::Tab);
    d->type("N12 AB");   // planText2: the blank must not split the word
    d->type("085120");   // altitude, airspeed
    d->press(Key::Tab);  // fuel amount left blank
    d->type("G080");     // fuel unit, climb speed
    d->type("0500");     // climb rate
    d->type("9.5");
    d->press(Key::Tab);
    d->type("JOHN Q PILOT");  // planText3
    d->press(Key::Tab);
    d->type("555-1234");  // planText4
    d->press(Key::F7);
    ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("info.dft") && d->cursorRow() == 10; }));
    written = d->readFile("info.dft");
    EXPECT_EQ(written, "C172 N12_AB 085 120 ! G 080 0500 9.5 \r\n555-1234\r\nJOHN Q PILOT\r\n");
    EXPECT_EQ(d->cursorCol(), 10);
  }
  Desk again(DeskSetup{.files = {{"info.dft", written}}});
  ASSERT_TRUE(again.waitForForm());
  ASSERT_TRUE(again->waitUntil([&] { return again.cells(23, 9, 12) == "JOHN Q PILOT"; }));
  EXPECT_EQ(again.cells(21, 71, 8), "!       ");
  EXPECT_EQ(again.cells(21, 33, 6), "N12_AB");
  EXPECT_EQ(again.cells(21, 45, 5), "08500");
  EXPECT_EQ(again.cells(22, 73, 6), "9.5   ");
}

}  // namespace

TEST(StartUp, ABadSettingsFileIsRefusedBeforeAnythingShows) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "# devices\ngraphics = window\nprinter pdf\n"}}});
  EXPECT_EQ(d->waitExit(5000), 255);
  EXPECT_NE(d->output().find("platform.cfg line 3: \"printer pdf\" is not \"name = value\""),
            std::string::npos)
      << d->output();
  EXPECT_EQ(d->output().find("DEPARTURE"), std::string::npos);  // the form never showed
}

// A printer value that can never work is the planner's to refuse too, before the pilot fills
// a form whose F5 could only end at the printer error.
TEST(StartUp, APrinterValueThatCannotWorkIsRefusedAtStart) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "graphics = auto\nprinter = pdff .\n"}}});
  EXPECT_EQ(d->waitExit(5000), 255);
  EXPECT_NE(d->output().find("platform.cfg line 2: "), std::string::npos) << d->output();
  EXPECT_EQ(d->output().find("DEPARTURE"), std::string::npos);
}

TEST(StartUp, AGoodSettingsFileLetsTheShellStart) {
  Desk d(DeskSetup{
      .files = {{"platform.cfg", "serial1 = /dev/ttyUSB0\n\n# chart\ngraphics = auto\n"}}});
  EXPECT_TRUE(d.waitForForm());
}
