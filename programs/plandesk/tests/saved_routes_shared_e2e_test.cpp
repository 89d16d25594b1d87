// "myroutes.sav" shared with routebook running on the same directory: a pair saved with F9
// while routebook is open survives routebook's next delete; F9 against a lock held elsewhere
// says so and saves nothing; linked files keep their links and their targets change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plan/saved_route_change.h"
#include "common/plan/saved_routes.h"
#include "plandesk/tests/desk_session.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

namespace fs = std::filesystem;

const common::SavedRoute kFirst{"KSFO", "KLAX", "SFO V23 LAX"},
    kSecond{"KOAK", "KSEA", "OAK V25 SEA"};
const common::SavedRoute kFixture{"KFIX", "KSAC", "FXA V2 FXB"};  // the plan typeFixturePlan types

std::string fileOf(const std::vector<common::SavedRoute>& routes) {
  common::SavedRouteFile file;
  for (const common::SavedRoute& route : routes) common::appendSavedRoute(file, route);
  return common::serializeSavedRoutes(file);
}

// F9 on the fixture plan, through its closing box; the box's first line.
std::string saveWithF9(Desk& d) {
  d->press(Key::F9);
  EXPECT_TRUE(d->waitForText("Hit a key to continue", 10000)) << d->screen().text();
  const std::string line = d->displayAt(14, 22, 37);
  d->press(Key::Space);
  EXPECT_TRUE(
      d->waitUntil([&] { return d->screen().text().find("Hit a key") == std::string::npos; }));
  return line;
}

TEST(SharedSavedRoutes, APairSavedWhileRoutebookIsOpenSurvivesItsNextDelete) {
  Desk d({.files = {{common::kSavedRouteFile, fileOf({kFirst, kSecond})}}});
  ASSERT_TRUE(d.waitForForm());
  harness::Session book({.program = "routebook", .workDir = d->dir()});
  ASSERT_TRUE(book.waitUntil([&] { return book.displayAt(5, 32, 12) == "KSFO to KLAX"; }))
      << book.displayText();

  plandesk::e2e::typeFixturePlan(d);
  EXPECT_EQ(saveWithF9(d), "     KFIX to KSAC route saved.       ");
  ASSERT_EQ(d->readFile(common::kSavedRouteFile), fileOf({kFirst, kSecond, kFixture}));

  book.press(Key::Del);  // the highlighted first record
  ASSERT_TRUE(
      book.waitUntil([&] { return book.readFile(common::kSavedRouteFile).size() != 3 * 170; }));
  EXPECT_EQ(book.readFile(common::kSavedRouteFile), fileOf({kSecond, kFixture}));
  ASSERT_TRUE(book.waitUntil([&] { return book.displayAt(6, 32, 12) == "KFIX to KSAC"; }))
      << book.displayText();
  EXPECT_EQ(book.displayAt(5, 32, 12), "KOAK to KSEA");
  const std::string changed =
      "myroutes.sav was changed by another program: the list shows it as it is now";
  EXPECT_EQ(book.displayAt(25, 1, int(changed.size())), changed);
  book.press(Key::Esc);
  EXPECT_EQ(book.waitExit(), 0);
}

TEST(SharedSavedRoutes, F9AgainstALockHeldElsewhereSaysSoOnRow25AndSavesNothing) {
  Desk d({.files = {{common::kSavedRouteFile, fileOf({kFirst})}}});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  d.settle();
  const std::string row25 = d->displayAt(25, 1, 80);
  const int lock = ::open((d->dir() / "myroutes.sav.lock").c_str(), O_RDONLY | O_CREAT, 0600);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  d->press(Key::F9);
  const std::string busy = common::savedRoutesBusy();
  ASSERT_TRUE(d->waitUntil([&] { return d->displayAt(25, 1, int(busy.size())) == busy; }, 10000))
      << d->displayText();
  EXPECT_EQ(d->readFile(common::kSavedRouteFile), fileOf({kFirst}));
  EXPECT_EQ(d.cells(10, 10, 4), "KFIX");  // the form is back under the line
  d->press(Key::Space);
  ASSERT_TRUE(d->waitUntil([&] { return d->displayAt(25, 1, 80) == row25; }));
  ::close(lock);

  EXPECT_EQ(saveWithF9(d), "     KFIX to KSAC route saved.       ");
  EXPECT_EQ(d->readFile(common::kSavedRouteFile), fileOf({kFirst, kFixture}));
  EXPECT_FALSE(d->fileExists("myroutes.sav.lock"));
}

// Something under the lock's name that is no lock file: F9 names it on row 25, not as an
// error of myroutes.sav, and saves nothing.
TEST(SharedSavedRoutes, F9WithTheLocksNameTakenNamesTheLock) {
  const struct {
    const char* what;
    void (*make)(const fs::path& lock);
    const char* said;
  } cases[] = {
      {"directory", [](const fs::path& lock) { fs::create_directory(lock); },
       "myroutes.sav.lock: Is a directory"},
      {"link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); },
       "myroutes.sav.lock: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d({.files = {{common::kSavedRouteFile, fileOf({kFirst})}}});
    ASSERT_TRUE(d.waitForForm());
    plandesk::e2e::typeFixturePlan(d);
    d.settle();
    c.make(d->dir() / "myroutes.sav.lock");
    d->press(Key::F9);
    const std::string said = c.said;
    ASSERT_TRUE(d->waitUntil([&] { return d->displayAt(25, 1, int(said.size())) == said; }, 10000))
        << d->displayText();
    EXPECT_EQ(d->readFile(common::kSavedRouteFile), fileOf({kFirst}));
    EXPECT_EQ(d.cells(10, 10, 4), "KFIX");
    EXPECT_TRUE(d->running());
  }
}

TEST(SharedSavedRoutes, LinkedSavedAndWorkFilesKeepTheirLinksAndTheirTargetsChange) {
  Desk d({.start = false});
  const fs::path shared = d->dir() / "shared";
  fs::create_directory(shared);
  d->writeFile("shared/routes.sav", fileOf({kFirst}));
  fs::create_symlink("shared/routes.sav", d->dir() / common::kSavedRouteFile);
  fs::create_symlink("shared/origdest", d->dir() / "origdest.$$$");  // dangling: created through it
  d->writeFile("shared/route", "old route\r\n");
  fs::create_symlink(shared / "route", d->dir() / "route$$$.$$$");
  d->start();
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);

  EXPECT_EQ(saveWithF9(d), "     KFIX to KSAC route saved.       ");
  EXPECT_TRUE(fs::is_symlink(d->dir() / common::kSavedRouteFile));
  EXPECT_EQ(d->readFile("shared/routes.sav"), fileOf({kFirst, kFixture}));

  d->press(Key::F2);
  ASSERT_TRUE(
      d->waitUntil([&] { return d->readFile("shared/route").substr(0, 4) == "FXA "; }, 10000));
  EXPECT_TRUE(fs::is_symlink(d->dir() / "origdest.$$$"));
  EXPECT_TRUE(fs::is_symlink(d->dir() / "route$$$.$$$"));
  EXPECT_EQ(d->readFile("shared/origdest").substr(0, 5), "KFIX ");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(shared))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"origdest", "route", "routes.sav"}));
}

}  // namespace
