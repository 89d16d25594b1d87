// A child the planner starts that ends on a database it cannot use, whatever its exit status:
// row 25 says why, naming the file, and the plan is given back as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plandesk/tests/desk_session.h"
#include "tests/support/case_names.h"

using harness::Key;
using plandesk::e2e::backOnTheForm;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace {

enum class Command { verify, print, search };

struct ChildFault {
  const char* what;
  Command command;
  const char* file;     // the database broken before the command
  bool cut;             // cut short to a few bytes, else missing
  const char* message;  // on row 25 from column 1
};

void PrintTo(const ChildFault& c, std::ostream* os) { *os << c.what; }

// F2 once on sound data and out of the editor, so that F5 prints the verified plan.
void verifyOnSoundData(Desk& d) {
  ASSERT_NO_FATAL_FAILURE(plandesk::e2e::verifyFixturePlan(d));
  d.settle();
}

class ChildFaults : public ::testing::TestWithParam<ChildFault> {};

TEST_P(ChildFaults, AreSaidOnRow25OverThePlanAsTyped) {
  const ChildFault& c = GetParam();
  Desk d(DeskSetup{.files = {{"platform.cfg", "printer = file log.prn\n"},
                             {"faaplan.scd", plandesk::e2e::screenImage("faaplan.scd")}},
                   .withEditorImage = true});
  ASSERT_TRUE(d.waitForForm());
  plandesk::e2e::typeFixturePlan(d);
  if (c.command == Command::print) verifyOnSoundData(d);
  d->alt('z');  // the summary F2 shows as well
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(16, 22, 6).find('.') != std::string::npos; }));
  d.settle();
  const std::string typed = d->displayText();
  const std::string routeBefore = d->readFile("route$$$.$$$");
  if (c.cut)
    d->writeFile(c.file, std::string(50, 'x'));
  else
    std::filesystem::remove(d->dir() / c.file);

  switch (c.command) {
    case Command::verify:
      d->press(Key::F2);
      break;
    case Command::print:
      d->press(Key::F5);
      break;
    case Command::search:
      d->alt('s');
      ASSERT_TRUE(d->waitForDisplayText("Enter", 10000)) << d->displayText();
      d->type("FIXTURE\r");
      break;
  }
  const std::string message = c.message;
  auto said = [&] { return d->displayRow(25).find(message) != std::string::npos; };
  ASSERT_TRUE(d->waitUntil(said, 15000)) << d->displayText();
  d.settle();
  EXPECT_TRUE(d->running());
  EXPECT_TRUE(said()) << "until a key: " << d->displayText();
  // No run of the editor on a route that was not made, nor a route left of one half made.
  if (c.command == Command::verify) {
    EXPECT_EQ(d->displayText().find("AIRPORT"), std::string::npos) << d->displayText();
    EXPECT_EQ(d->readFile("route$$$.$$$"), routeBefore);
  }
  if (d->displayText().find("Hit any key") != std::string::npos) d->press(Key::Space);
  ASSERT_TRUE(d->waitUntil(
      [&] { return d->displayText().substr(0, 24 * 80) == typed.substr(0, 24 * 80); }, 10000))
      << d->displayText();
  d->press(Key::Home);
  ASSERT_TRUE(d->waitUntil([&] { return d->displayText() == typed; }, 10000)) << d->displayText();
  EXPECT_TRUE(d->running());
}

INSTANTIATE_TEST_SUITE_P(
    Children, ChildFaults,
    ::testing::Values(ChildFault{"F2 routegen without nav.dat", Command::verify, "nav.dat", false,
                                 "Can't open nav.dat"},
                      ChildFault{"F2 routegen with nav.dat cut", Command::verify, "nav.dat", true,
                                 "Database fault: nav.dat is damaged"},
                      ChildFault{
                          "F2 routegen without low.dat", Command::verify, "low.dat", false,
                          "Unable to open file for V002 (low.dat: No such file or directory)"},
                      ChildFault{"F5 addendum without rwy.dat", Command::print, "rwy.dat", false,
                                 "Unable to open rwy.dat"},
                      ChildFault{"F5 addendum with freq.dat cut", Command::print, "freq.dat", true,
                                 "Database fault: freq.dat is damaged"},
                      ChildFault{"Alt-S portseek without apt.dat", Command::search, "apt.dat",
                                 false, "Unable to open apt.dat"},
                      ChildFault{"Alt-S portseek with apt.dat cut", Command::search, "apt.dat",
                                 true, "Database fault: apt.dat is damaged"}),
    namedAsPrinted);

}  // namespace
