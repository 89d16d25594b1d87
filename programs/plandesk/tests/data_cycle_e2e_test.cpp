// The data cycle beside the databases: the start-up warning on row 25 for a cycle more than
// 56 days old on the machine's date, and the cycle in the help window.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "plandesk/tests/desk_session.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

using namespace std::chrono;

// The local date daysAgo days before today, as the cycle file writes it.
std::string localDateDaysAgo(int daysAgo) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const sys_days today =
      year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / day{unsigned(local.tm_mday)};
  const year_month_day then{today - days{daysAgo}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(then.year()), unsigned(then.month()),
                unsigned(then.day()));
  return text;
}

TEST(DataCycle, AnOldCycleIsNamedOnRow25AtStartUpACurrentOneIsNot) {
  struct Case {
    int daysAgo;  // far from 56 either way: the test's date and the program's may differ by a day
    bool warns;
  } cases[] = {{400, true}, {60, true}, {50, false}, {0, false}};
  for (const Case& c : cases) {
    const std::string date = localDateDaysAgo(c.daysAgo);
    Desk d(DeskSetup{.files = {{"cycle.txt", date + " FAA NASR\n"}}});
    ASSERT_TRUE(d.waitForForm()) << date;
    d.settle();
    const std::string warning =
        "Data cycle " + date + " is over 56 days old: the data may be out of date";
    const std::string row25 = d.cells(25, 1, 80);
    EXPECT_EQ(row25,
              c.warns ? warning + std::string(80 - warning.size(), ' ') : std::string(80, ' '))
        << date;
    // The warning does not hold the form: typing goes to the first field.
    d->type("k");
    EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 1) == "K"; })) << date;
  }
}

TEST(DataCycle, TheHelpWindowNamesTheCycle) {
  struct Case {
    const char* file;  // "" for none
    const char* line;
  } cases[] = {
      {"2026-10-29 FAA NASR\n", " DATA  2026-10-29 FAA NASR"},
      {"", " DATA  cycle unknown"},
      {"not a date\n", " DATA  cycle unknown"},
  };
  for (const Case& c : cases) {
    DeskSetup setup;
    if (*c.file) setup.files = {{"cycle.txt", c.file}};
    Desk d(setup);
    ASSERT_TRUE(d.waitForForm());
    d->press(Key::F1);
    ASSERT_TRUE(d->waitForDisplayText("ALT X  Exit program"));
    // The window's last rows may reach the screen a moment after the ones above them.
    const std::string line = c.line + std::string(38 - std::string(c.line).size(), ' ');
    d->waitUntil([&] { return d.cells(20, 37, 38) == line; });
    EXPECT_EQ(d.cells(20, 37, 38), line) << c.file;
    EXPECT_EQ(d->ch(21, 35), 200) << c.file;  // the frame's corner below the line
  }
}

}  // namespace
