// routebook beside other programs that change "myroutes.sav" while it runs: each change is
// made on the file as it is then, a file changed meanwhile is shown and said, a lock held
// elsewhere is reported instead of waited on, and a linked file keeps its link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plan/saved_route_change.h"
#include "common/text/file_io.h"
#include "routebook/tests/book_fixture.h"
#include "tests/support/case_names.h"

using book_fixture::fileOf;
using book_fixture::lineOf;
using book_fixture::listLine;
using book_fixture::listShows;
using book_fixture::numbered;
using book_fixture::optionsFor;
using common::SavedRoute;
using harness::Key;

namespace {

namespace fs = std::filesystem;

constexpr int kHighlight = 79;
const std::string kChanged =
    "myroutes.sav was changed by another program: the list shows it as it is now";
const std::string kGone =
    "That route was already gone from myroutes.sav: the list shows the file now";

// Reads the full width, so a comparison also catches remains of a longer message.
std::string row25(const harness::Session& s) { return s.displayAt(25, 1, 80); }
std::string routingRow(const harness::Session& s) { return s.displayAt(21, 2, 78); }
// The text may have at most 80 characters, as the subtraction is unsigned and would wrap.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// Another program's change: the whole file replaced as every program of the suite does.
void replaceFile(const harness::Session& s, const std::string& bytes) {
  ASSERT_TRUE(common::writeWholeFile((s.dir() / common::kSavedRouteFile).string(), bytes));
}

// Assumes an unscrolled list, with routes[0] on row 5, and expects twelve blanks on rows past the
// last route. It reads the screen once without waiting, so callers first wait for the change to
// appear.
void expectList(const harness::Session& s, const std::vector<SavedRoute>& routes) {
  for (int row = 5; row <= 11; ++row) {
    const std::size_t i = std::size_t(row - 5);
    EXPECT_EQ(listLine(s, row), i < routes.size() ? lineOf(routes[i]) : std::string(12, ' '))
        << row;
  }
}

// The indices refer to the five routes the test builds: 0 to 3 are the numbered ones that the
// session starts with, and 4 is KNEW to AAAA, which can come only from the other program.
struct MeanwhileCase {
  const char* what;
  std::vector<std::size_t>
      meanwhile;  // the records of numbered(5) another program leaves (5: a new one)
  Key key;        // pressed with the highlight on record 1 (the second)
  std::vector<std::size_t> after;  // the file then
  std::string message;
  std::string routing;  // shown after
};

// GoogleTest finds this overload and prints the description instead of the struct's bytes.
void PrintTo(const MeanwhileCase& c, std::ostream* os) { *os << c.what; }

class RoutebookMeanwhile : public ::testing::TestWithParam<MeanwhileCase> {};

// The editor has read four records when the file is replaced behind it, so its list is out of date
// at the moment the key is pressed. The expected file is built from what the other program left,
// which shows that the editor did not write back its own older copy.
TEST_P(RoutebookMeanwhile, TheChangeIsMadeOnTheFileAsItIsAndTheListShowsIt) {
  const MeanwhileCase& c = GetParam();
  std::vector<SavedRoute> routes = numbered(4);
  routes.push_back({"KNEW", "AAAA", "NEW ONE"});
  auto pick = [&](const std::vector<std::size_t>& indices) {
    std::vector<SavedRoute> picked;
    for (std::size_t i : indices) picked.push_back(routes[i]);
    return picked;
  };
  harness::Session s(optionsFor(fileOf(pick({0, 1, 2, 3}))));
  ASSERT_TRUE(listShows(s, lineOf(routes[0])));
  s.press(Key::Down);
  // Once this routing is shown, the highlight is known to be on the second record and the file can
  // be replaced; replacing it earlier would leave open which state the key acted on.
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s) == padded("ROUTING 2").substr(0, 78); }));
  replaceFile(s, fileOf(pick(c.meanwhile)));
  s.press(c.key);
  ASSERT_TRUE(s.waitUntil([&] { return row25(s) == padded(c.message); })) << s.displayText();
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(pick(c.after)));
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s) == padded(c.routing).substr(0, 78); }))
      << s.displayText();
  expectList(s, pick(c.after));
  s.press(Key::Down);  // the next key clears the line
  ASSERT_TRUE(s.waitUntil([&] { return row25(s) == std::string(80, ' '); }));
  s.press(Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  // Checked again after the exit, since neither Down nor Esc may write the file.
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(pick(c.after)));
}

// Deletion goes by the record shown, not by its position. In the second case record 1 has moved to
// third place in {4, 0, 1, 3}, and it is still the one removed, leaving {4, 0, 3}. The highlight
// stays on row 6, so the second record of the new list supplies the routing: record 0, "ROUTING
// 1". In the third case record 1 is missing already, so nothing is removed and another message
// appears. The sort puts AAAA ahead of D001 and moves the highlight to the first line, hence "NEW
// ONE".
INSTANTIATE_TEST_SUITE_P(Cases, RoutebookMeanwhile,
                         ::testing::Values(MeanwhileCase{"delete after a record was added",
                                                         {0, 1, 2, 3, 4},
                                                         Key::Del,
                                                         {0, 2, 3, 4},
                                                         kChanged,
                                                         "ROUTING 3"},
                                           MeanwhileCase{"delete after the shown record moved",
                                                         {4, 0, 1, 3},
                                                         Key::Del,
                                                         {4, 0, 3},
                                                         kChanged,
                                                         "ROUTING 1"},
                                           MeanwhileCase{"delete of a record already gone",
                                                         {0, 2, 3},
                                                         Key::Del,
                                                         {0, 2, 3},
                                                         kGone,
                                                         "ROUTING 3"},
                                           MeanwhileCase{"sort after a record was added",
                                                         {0, 1, 2, 3, 4},
                                                         Key::Ins,
                                                         {4, 0, 1, 2, 3},
                                                         kChanged,
                                                         "NEW ONE"}),
                         namedAsPrinted);

TEST(RoutebookChanges, ALockHeldElsewhereIsReportedAndNothingChanges) {
  const auto routes = numbered(3);
  harness::Session s(optionsFor(fileOf(routes)));
  ASSERT_TRUE(listShows(s, lineOf(routes[0])));
  // Opened after the editor has started, so the editor cannot inherit this descriptor and closing
  // it below really releases the lock. O_CREAT is needed because the lock file may not exist yet.
  const int lock = ::open((s.dir() / "myroutes.sav.lock").c_str(), O_RDONLY | O_CREAT, 0600);
  // LOCK_NB makes the test fail at once, instead of hanging, if the lock is taken.
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const auto start = std::chrono::steady_clock::now();
  s.press(Key::Del);
  // The message comes after the editor has waited for the lock, so this wait has a long limit of
  // its own.
  ASSERT_TRUE(s.waitUntil([&] { return row25(s) == padded(common::savedRoutesBusy()); }, 10000))
      << s.displayText();
  // The two seconds on top of the lock wait allow for the key's delivery and the redraw.
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            common::kSavedRouteLockWait + std::chrono::seconds(2));
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(routes));
  expectList(s, routes);
  EXPECT_TRUE(s.running());

  ::close(lock);  // released: the next DEL is made
  s.press(Key::Del);
  ASSERT_TRUE(s.waitUntil([&] {
    return s.readFile(common::kSavedRouteFile) == fileOf({routes[1], routes[2]});
  }));
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 5) == lineOf(routes[1]); }));
  // The second DEL cleared the busy message as it was read, and a delete that succeeds without
  // outside changes writes no message.
  EXPECT_EQ(row25(s), std::string(80, ' '));
  s.press(Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  // The lock file has to be gone even though the test itself may have created it.
  EXPECT_FALSE(s.fileExists("myroutes.sav.lock"));
}

TEST(RoutebookChanges, ALinkedFileKeepsTheLinkAndItsTargetChanges) {
  const auto routes = numbered(3);
  // Started by hand further down, because the directory and the link must exist before the editor
  // reads the file.
  harness::Session s({.program = "routebook", .start = false});
  fs::create_directory(s.dir() / "shared");
  s.writeFile("shared/routes.sav", fileOf(routes));
  // The relative target is resolved from the link's own directory, which is the session's.
  fs::create_symlink("shared/routes.sav", s.dir() / common::kSavedRouteFile);
  s.start();
  ASSERT_TRUE(listShows(s, lineOf(routes[0])));
  s.press(Key::Del);
  ASSERT_TRUE(s.waitUntil([&] {
    return s.readFile("shared/routes.sav") == fileOf({routes[1], routes[2]});
  }));
  // The two routes left are already in order of destination, D002 before D003, so the sort must
  // leave the same bytes.
  s.press(Key::Ins);
  s.press(Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  // is_symlink looks at the link itself, so this fails if a change put a regular file in its
  // place.
  EXPECT_TRUE(fs::is_symlink(s.dir() / common::kSavedRouteFile));
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf({routes[1], routes[2]}));
  // No temporary or lock file may stay behind next to the link's target.
  for (const auto& entry : fs::directory_iterator(s.dir() / "shared"))
    EXPECT_EQ(entry.path().filename(), "routes.sav");
}

}  // namespace
