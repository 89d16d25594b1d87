// plandesk's F8 runs the chart on the destination; the chart draws headless in the working
// directory and, when its events are done, the form comes back as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "plandesk/tests/desk_session.h"
#include "platform/graphics/tests/x_server.h"

namespace {

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

// The form's row 2 as the image draws it, with the cursor home in the origin field.
bool formIsBack(Desk& d) {
  const std::string& form = plandesk::e2e::formImage();
  for (int col = 1; col <= 80; ++col)
    if (d->ch(2, col) != static_cast<uint8_t>(form[static_cast<size_t>((80 + col - 1) * 2)]))
      return false;
  return d->cursorRow() == 10 && d->cursorCol() == 10;
}

TEST(PlandeskChart, F8DrawsTheDestinationAndGivesTheFormBack) {
  Desk d(DeskSetup{.files = {{"platform.cfg", "graphics = headless .\n"},
                             {"events", "key Alt-R\nkey F1\nkey Enter\n"}}});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(1, "KFIX");
  d->press(Key::F8);
  ASSERT_TRUE(d->waitUntil([&] { return d->fileExists("0003.png"); }, 15000))
      << "the chart's frames";
  ASSERT_TRUE(d->waitUntil([&] { return formIsBack(d); }, 10000)) << "the form is back";
  EXPECT_EQ(d.cells(10, 49, 4), "KFIX");
  EXPECT_TRUE(d->fileExists("0000.png"));
  d->type("k");
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; }))
      << "the form takes keys again";
}

// With no window system and no graphics in the terminal, the chart's message is longer than
// row 25: over the form given back it goes on upward, row 25 ending it with the platform.cfg
// settings it names, until the next key, which then acts on the form.
TEST(PlandeskChart, F8WithoutGraphicsShowsTheWholeMessageEndingOnRow25) {
  Desk d(DeskSetup{.files = {{"platform.cfg", ""}},
                   .env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}});
  ASSERT_TRUE(d.waitForForm());
  d.typeInto(1, "KFIX");
  d->press(Key::F8);
  const std::string end = "\"graphics = headless DIR\" in platform.cfg";
  ASSERT_TRUE(d->waitUntil(
      [&] {
        const std::string row = d.cells(25, 1, 80);
        return row.find(end) != std::string::npos && d->cursorRow() == 10;
      },
      15000))
      << d->displayText();
  d->settle(200, 5000);
  std::string above;
  for (int row = 21; row <= 24; ++row) above += d.cells(row, 1, 80);
  EXPECT_NE(above.find("No graphics for the chart: no window system"), std::string::npos)
      << d->displayText();
  EXPECT_NE(above.find("set \"graphics = window\","), std::string::npos) << d->displayText();

  d->type("k");
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; })) << "the form takes keys";
  const std::string& form = plandesk::e2e::formImage();
  std::string row24;
  for (int col = 1; col <= 80; ++col) row24 += form[static_cast<size_t>((23 * 80 + col - 1) * 2)];
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(24, 1, 80) == row24; })) << "row 24 is the form's";
}

// The chart in its window, or its Ins prompt there, and the X server dies under it: the
// chart ends at once and the planner's form is back within 2 s, taking keys.
TEST(PlandeskChart, F8InAWindowWhoseDisplayDiesGivesTheFormBack) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!toolExists(tool)) GTEST_SKIP() << tool << " is not installed";
  for (const bool insPrompt : {false, true}) {
    SCOPED_TRACE(insPrompt ? "under the Ins prompt" : "under the chart");
    std::string error;
    XServer server(1280, 1024, error);
    ASSERT_EQ(error, "");
    Desk d(DeskSetup{.files = {{"platform.cfg", "graphics = window\n"}}});
    ASSERT_TRUE(d.waitForForm());
    d.typeInto(1, "KFIX");
    d->press(Key::F8);
    std::string window;
    ASSERT_TRUE(d->waitUntil(
        [&] {
          window = runTool({"xdotool", "search", "--onlyvisible", "--name", "^mapdeck"}).out;
          return !window.empty();
        },
        15000))
        << "the chart's window; the screen: " << d->displayText();
    window = window.substr(0, window.find('\n'));
    if (insPrompt) {
      ASSERT_EQ(runTool({"xdotool", "windowfocus", "--sync", window}).status, 0);
      ASSERT_EQ(runTool({"xdotool", "key", "Insert", "k"}).status, 0);
      ASSERT_TRUE(d->waitUntil([&] { return d.cells(1, 1, 14) == "Enter Ident: k"; }, 10000))
          << d->displayText();
    }
    ASSERT_FALSE(formIsBack(d));

    server.kill();
    const auto lost = std::chrono::steady_clock::now();
    ASSERT_TRUE(d->waitUntil([&] { return formIsBack(d); }, 2000))
        << "the form is back within 2 s; the screen: " << d->displayText();
    EXPECT_LT(std::chrono::steady_clock::now() - lost, std::chrono::seconds(2));
    EXPECT_EQ(d.cells(10, 49, 4), "KFIX");
    d->type("k");
    EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; }))
        << "the form takes keys again";
  }
}

}  // namespace
