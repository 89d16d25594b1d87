// plandesk's F8 runs the chart on the destination; the chart draws headless in the working
// directory and, when its events are done, the form comes back as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "plandesk/tests/desk_session.h"

namespace {

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

TEST(PlandeskChart, F8DrawsTheDestinationAndGivesTheFormBack) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "graphics = headless .\n"},
                             {"events", "key Alt-R\nkey F1\nkey Enter\n"}}});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(1, "KFIX");
  d->press(Key::F8);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("0003.png"); }, 15000))
      << "the chart's frames";
  const std::string& form = plandesk::e2e::formImage();
  ASSERT_TRUE(d->waitUntil(
      [&] {
        for (int col = 1; col <= 80; ++col)
          if (d->ch(2, col) != static_cast<uint8_t>(form[static_cast<size_t>((80 + col - 1) * 2)]))
            return false;
        return d->cursorRow() == 10 && d->cursorCol() == 10;
      },
      10000))
      << "the form is back";
  EXPECT_EQ(d.cells(10, 49, 4), "KFIX");
  EXPECT_TRUE(d->fileExists("0000.png"));
  d->type("k");
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; }))
      << "the form takes keys again";
}

// With no window system and no graphics in the terminal, the chart's message is longer than
// row 25: the row still ends it with the platform.cfg settings it names, once the form is
// back over the rows above, and the form takes keys again.
TEST(PlandeskChart, F8WithoutGraphicsEndsRow25WithTheSettingsToMake) {
  Desk d(DeskSetup{.files = {{"platform.cfg", ""}},
                   .env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(1, "KFIX");
  d->press(Key::F8);
  const std::string fix = "\"graphics = headless DIR\" in platform.cfg";
  ASSERT_TRUE(d->waitUntil(
      [&] {
        const std::string row = d.cells(25, 1, 80);
        return row.find(fix) != std::string::npos && d->cursorRow() == 10;
      },
      15000))
      << d->displayText();
  EXPECT_NE(d.cells(25, 1, 80).find("\"graphics = terminal\" or "), std::string::npos)
      << d.cells(25, 1, 80);
  d->type("k");
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; })) << "the form takes keys";
}

}  // namespace
