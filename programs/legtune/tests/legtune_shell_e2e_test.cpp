// legtune started from a shell in tmux where it cannot start: the shell's screen comes back
// with the reason on it, and the status says it failed.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/program_session.h"
#include "tests/harness/tmux_session.h"
#include "tests/support/scratch_dir.h"

namespace {

using harness::TmuxSession;

TEST(LegtuneFromAShell, AFailedStartLeavesItsReasonOnTheShellsScreen) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TempDir scratch{"navsuite-legtune-shell-"};  // no screen image, no work files
  TmuxSession tmux;
  ASSERT_TRUE(tmux.start({"/bin/sh", "-i"}, scratch.path()));
  auto type = [&](const std::string& line) {
    tmux.sendKeys({"-l", line}), tmux.sendKeys({"Enter"});
  };
  type("echo before-$((6*7))");
  ASSERT_TRUE(tmux.waitForText("before-42")) << tmux.text();
  type(harness::programInBuild("legtune").string() + " 8500; echo status=$?");
  ASSERT_TRUE(tmux.waitForText("status=255")) << tmux.text();
  const std::string pane = tmux.text();
  EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
  EXPECT_NE(pane.find("before-42"), std::string::npos) << pane;
  EXPECT_NE(pane.find("legtune.scd"), std::string::npos) << pane;
  if (HasFailure()) scratch.keep();
}

}  // namespace
