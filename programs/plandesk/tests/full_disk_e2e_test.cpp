// F2 and F7 on a full disk: every file the shell and routegen rewrite is left as it was or
// whole, and row 25 names the file that could not be written until the pilot has read it.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "plandesk/tests/desk_session.h"
#include "tests/support/case_names.h"
#include "tests/support/full_disk.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

const std::string kOldEndpoints = "old endpoints\r\n";
const std::string kOldRoute = "old route\r\n";
const std::string kOldDefaults = "C150 N1 045 100 ! G 070 0400 6 \r\n!\r\nOLD\r\n";

struct FullDiskCase {
  const char* what;
  std::map<std::string, std::string> files;  // before
  const char* routing;                       // over routing1, or nullptr
  std::size_t room;
  Key key;
  std::string message;               // on row 25
  std::vector<std::string> created;  // files the command adds
  void (*check)(Desk& d);            // the files afterwards
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.what; }

class FullDiskE2e : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskE2e, FilesStayOrAreWholeAndRow25NamesTheFile) {
  const FullDiskCase& c = GetParam();
  Desk d(DeskSetup{.files = c.files, .start = false});
  FullDisk disk(d->dir());
  d->start();
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  if (c.routing != nullptr) d.typeInto(2, c.routing);
  d.settle();
  std::set<std::string> names = disk.names();
  names.insert(c.created.begin(), c.created.end());
  ASSERT_TRUE(disk.leaveRoom(c.room, d->pid()));

  d->press(c.key);
  ASSERT_TRUE(
      d->waitUntil([&] { return d.cells(25, 1, int(c.message.size())) == c.message; }, 10000))
      << d->displayText();
  d.settle();
  EXPECT_EQ(d.cells(25, 1, int(c.message.size())), c.message);  // still there: the shell waits
  c.check(d);
  EXPECT_EQ(disk.names(), names);  // nothing half-written left beside them
  d->type(" ");
  // Gone with the screen given back (after F2 the altitude's advice may stand there then).
  ASSERT_TRUE(
      d->waitUntil([&] { return d.cells(25, 1, int(c.message.size())) != c.message; }, 10000));
  EXPECT_TRUE(d->waitUntil([&] { return d->cursorRow() == 10 && d->cursorCol() == 10; }));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FullDiskE2e,
    ::testing::Values(
        FullDiskCase{"F2 without room for the endpoints",
                     {{"origdest.$$$", kOldEndpoints}, {"route$$$.$$$", kOldRoute}},
                     nullptr,
                     0,
                     Key::F2,
                     "UNABLE TO WRITE origdest.$$$",
                     {},
                     [](Desk& d) {
                       EXPECT_EQ(d->readFile("origdest.$$$"), kOldEndpoints);
                       EXPECT_EQ(d->readFile("route$$$.$$$"), kOldRoute);  // routegen never ran
                     }},
        // Room for the four endpoint lines (248 bytes) and no more: the route of 9 waypoints
        // does not fit.
        FullDiskCase{"F2 with room for the endpoints only",
                     {},
                     "FXA V2 FXB V2 FXA",
                     248,
                     Key::F2,
                     "UNABLE TO WRITE ROUTE$$$.$$$",
                     {"origdest.$$$", "route$$$.$$$"},
                     [](Desk& d) {
                       const std::string endpoints = d->readFile("origdest.$$$");
                       EXPECT_EQ(endpoints.size(), 248u) << endpoints;
                       EXPECT_EQ(endpoints.substr(0, 5), "KFIX ");
                       EXPECT_NE(endpoints.find("\r\nKSAC "), std::string::npos);
                       EXPECT_EQ(d->readFile("route$$$.$$$"), "");  // emptied, never half-written
                     }},
        FullDiskCase{"F7 without room for the defaults",
                     {{"info.dft", kOldDefaults}},
                     nullptr,
                     0,
                     Key::F7,
                     "UNABLE TO WRITE info.dft",
                     {},
                     [](Desk& d) { EXPECT_EQ(d->readFile("info.dft"), kOldDefaults); }}),
    namedAsPrinted);

}  // namespace
