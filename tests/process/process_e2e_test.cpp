// A child on the terminal of its parent: it draws into the parent's screen, the parent
// continues on it when the child has ended, and the terminal is put back at the end.
#include <gtest/gtest.h>

#include "tests/harness/program_session.h"

namespace {

std::string testProgram(const std::string& name) {
  std::error_code ec;
  return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / name).string();
}

TEST(ProcessOnTerminal, ChildDrawsIntoTheParentsScreen) {
  harness::Session s({.program = testProgram("process-parent"),
                      .args = {"process-child.exe draw CHILD-WAS-HERE"}});
  ASSERT_TRUE(s.waitForText("PARENT AFTER kind=0 status=0"));
  EXPECT_EQ(s.screenRow(1).substr(0, 14), "CHILD-WAS-HERE");
  EXPECT_EQ(s.displayRow(1).substr(0, 14), "CHILD-WAS-HERE");
  EXPECT_EQ(s.attr(1, 1), 0x1e);
  EXPECT_EQ(s.screenRow(3).substr(0, 13), "PARENT BEFORE");
  s.type("x");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(ProcessOnTerminal, MissingChildIsReportedAndTheParentGoesOn) {
  harness::Session s({.program = testProgram("process-parent"), .args = {"mapdeck.exe KBOS"}});
  ASSERT_TRUE(s.waitForText("PARENT AFTER kind=1 status=-1"));
  s.type("x");
  EXPECT_EQ(s.waitExit(), 100);
}

}  // namespace
