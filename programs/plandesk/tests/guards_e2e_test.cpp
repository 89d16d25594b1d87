// The shell runs only where the pilot can see it and only once per directory: no terminal,
// one that cannot position its cursor, one too small, or a second planner beside the first,
// and it acts on no key and writes no file. Ctrl-Z gives the terminal back to the user's
// shell; fg takes it again with the whole screen.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "plandesk/tests/desk_session.h"
#include "tests/harness/tmux_session.h"
#include "tests/support/run_program.h"

using harness::Key;
using plandesk::e2e::Desk;
using plandesk::e2e::DeskSetup;

namespace fs = std::filesystem;

namespace {

std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

harness::SessionOptions secondPlannerIn(const fs::path& dir) {
  harness::SessionOptions options{.program = "plandesk", .start = false};
  options.workDir = dir;
  return options;
}

TEST(OnePlannerPerDirectory, ASecondOneIsRefusedAndTheFirstGoesOn) {
  Desk first;
  ASSERT_TRUE(first.waitForForm());
  first.typeInto(0, "KFIX");
  harness::Session second(secondPlannerIn(first->dir()));
  second.start();
  EXPECT_EQ(second.waitExit(5000), 255);
  EXPECT_NE(second.output().find("Another planner is running in this directory"), std::string::npos)
      << second.output();
  ASSERT_TRUE(first->running());
  EXPECT_EQ(first.cells(10, 10, 4), "KFIX");
}

TEST(OnePlannerPerDirectory, AKilledPlannerLeavesNoLockBehind) {
  Desk first;
  ASSERT_TRUE(first.waitForForm());
  first->sendSignal(SIGKILL);
  ASSERT_TRUE(first->waitExit(5000).has_value());
  harness::Session next(secondPlannerIn(first->dir()));
  next.start();
  EXPECT_TRUE(next.waitForText("DEPARTURE"));
  EXPECT_TRUE(next.running());
}

TEST(OnlyWhereItCanBeSeen, WithoutATerminalItEndsAtOnceAndWritesNothing) {
  Desk d(DeskSetup{.start = false});
  const auto before = filesIn(d->dir());
  const fs::path previous = fs::current_path();
  fs::current_path(d->dir());
  // Keys on standard input that would verify the plan, save the defaults and leave.
  ProgramRun run = runProgram("plandesk", {}, "KFIX\tKSAC\n\x1b[18~\x1bx\x1bx");
  fs::current_path(previous);
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("plandesk: needs a terminal to show its screen"), std::string::npos)
      << run.err;
  EXPECT_EQ(filesIn(d->dir()), before);
}

TEST(OnlyWhereItCanBeSeen, ADumbTerminalIsRefusedBeforeAnyKey) {
  Desk d(DeskSetup{.start = false, .term = "dumb"});
  const auto before = filesIn(d->dir());
  d->start();
  d->type("KFIX");
  d->press(Key::F7);
  EXPECT_EQ(d->waitExit(5000), 255);
  EXPECT_NE(d->output().find("TERM=dumb"), std::string::npos) << d->output();
  EXPECT_EQ(filesIn(d->dir()), before);
}

TEST(OnlyWhereItCanBeSeen, ATooSmallTerminalTakesNoKeyUntilItGrows) {
  Desk d(DeskSetup{.rows = 24, .cols = 79});
  ASSERT_TRUE(d->waitForText("Please make it larger"));
  const auto before = filesIn(d->dir());
  const std::string defaults = d->fileExists("info.dft") ? d->readFile("info.dft") : "";
  d->type("KFIX");
  d->press(Key::F7);  // would write info.dft
  d->press(Key::F2);  // would verify and write the work files
  d.settle();
  EXPECT_EQ(filesIn(d->dir()), before);
  EXPECT_EQ(d->fileExists("info.dft") ? d->readFile("info.dft") : "", defaults);
  d->resize(25, 80);
  ASSERT_TRUE(d.waitForForm());
  ASSERT_TRUE(d->waitForText("DEPARTURE"));
  EXPECT_EQ(d.cells(10, 10, 4), "    ");  // nothing typed out of sight reached the form
  d->type("KSAC");
  EXPECT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 4) == "KSAC"; }));
}

TEST(JobControl, CtrlZGivesTheTerminalBackAndFgRedrawsTheWholeScreen) {
  if (!harness::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  Desk d(DeskSetup{.start = false});
  harness::TmuxSession tmux;
  ASSERT_TRUE(tmux.start({"bash", "--norc", "--noprofile", "-i"}, d->dir()));
  tmux.sendKeys({"PS1='$ '", "Enter", "clear", "Enter"});
  tmux.sendKeys({harness::programInBuild("plandesk").string(), "Enter"});
  ASSERT_TRUE(tmux.waitForText("DEPARTURE", 8000)) << tmux.text();
  tmux.sendKeys({"K", "F"});
  ASSERT_TRUE(tmux.waitForText("KF")) << tmux.text();

  tmux.sendKeys({"C-z"});
  ASSERT_TRUE(tmux.waitForText("Stopped")) << tmux.text();
  // The shell has the terminal as it was: line editing and echo on.
  tmux.sendKeys(
      {"clear; stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo -e -icanon -e -echo | tr '\\n' ,",
       "Enter"});
  ASSERT_TRUE(tmux.waitForText("icanon,echo,")) << tmux.text();
  EXPECT_EQ(tmux.text().find("-icanon"), std::string::npos) << tmux.text();

  tmux.sendKeys({"fg", "Enter"});
  ASSERT_TRUE(tmux.waitForText("DEPARTURE", 8000)) << tmux.text();
  EXPECT_EQ(tmux.text().find("icanon,echo,"), std::string::npos) << tmux.text();  // repainted whole
  tmux.sendKeys({"I", "X"});  // the form takes keys again, in raw mode
  EXPECT_TRUE(tmux.waitForText("KFIX")) << tmux.text();
}

TEST(JobControl, CtrlZWhereNothingCanStopItLeavesTheScreenAsItWas) {
  // A program that is itself the terminal's session (no shell to go back to) cannot stop:
  // the terminal is taken again at once and the form goes on taking keys.
  Desk d;
  ASSERT_TRUE(d.waitForForm());
  d->type("KF");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 4) == "KF  "; }));
  d->sendBytes("\x1a");
  d.settle();
  EXPECT_TRUE(d->running());
  EXPECT_EQ(d->terminalModes().c_lflag & ICANON, 0u);
  d->type("IX");
  ASSERT_TRUE(d->waitUntil([&] { return d.cells(10, 10, 4) == "KFIX"; }));
  EXPECT_TRUE(d->waitForText("KFIX"));
}

}  // namespace
