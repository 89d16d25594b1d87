// routebook started from a shell in tmux: the shell's screen as it was comes back at the end,
// and while the program is stopped with Ctrl-Z.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/plan/saved_routes.h"
#include "routebook/tests/book_fixture.h"
#include "tests/harness/program_session.h"
#include "tests/harness/tmux_session.h"
#include "tests/support/scratch_dir.h"

namespace {

using harness::TmuxSession;

constexpr const char* kTitle = "Saved Route Editor";
constexpr const char* kTyped = "typed-before-the-editor";

class RoutebookFromAShell : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    std::ofstream(dir_ / common::kSavedRouteFile, std::ios::binary)
        << book_fixture::fileOf(book_fixture::numbered(3));
    ASSERT_TRUE(tmux_.start({"/bin/sh", "-i"}, dir_));
    type("echo " + std::string(kTyped) + "-$((6*7))");
    ASSERT_TRUE(tmux_.waitForText(std::string(kTyped) + "-42")) << tmux_.text();
    type(harness::programInBuild("routebook").string());
    ASSERT_TRUE(tmux_.waitForText(kTitle)) << tmux_.text();
  }
  void TearDown() override {
    if (HasFailure()) scratch_.keep();
  }
  void type(const std::string& line) { tmux_.sendKeys({"-l", line}), tmux_.sendKeys({"Enter"}); }
  // The shell's lines are on the pane again and the editor's are not.
  void expectShellScreen() {
    ASSERT_TRUE(tmux_.waitForText(std::string(kTyped) + "-42")) << tmux_.text();
    const std::string pane = tmux_.text();
    EXPECT_EQ(pane.find(kTitle), std::string::npos) << pane;
    EXPECT_NE(pane.find("echo " + std::string(kTyped)), std::string::npos) << pane;
  }

  TempDir scratch_{"navsuite-book-shell-"};
  const std::filesystem::path dir_ = scratch_.path();
  TmuxSession tmux_;
};

TEST_F(RoutebookFromAShell, TheEditorDrawsOverTheShellAndGivesItsScreenBackAtEscape) {
  EXPECT_EQ(tmux_.text().find(kTyped), std::string::npos) << tmux_.text();
  EXPECT_EQ(tmux_.format("#{alternate_on}"), "1");
  tmux_.sendKeys({"Escape"});
  expectShellScreen();
  EXPECT_EQ(tmux_.format("#{alternate_on}"), "0");
  type("echo status=$?");
  EXPECT_TRUE(tmux_.waitForText("status=0")) << tmux_.text();
}

TEST_F(RoutebookFromAShell, AStopShowsTheShellAndTheContinueTheEditorAgain) {
  tmux_.sendKeys({"C-z"});
  expectShellScreen();
  EXPECT_EQ(tmux_.format("#{alternate_on}"), "0");
  type("fg");
  ASSERT_TRUE(tmux_.waitForText(kTitle)) << tmux_.text();
  EXPECT_EQ(tmux_.format("#{alternate_on}"), "1");
  tmux_.sendKeys({"Escape"});
  expectShellScreen();
  EXPECT_EQ(tmux_.format("#{alternate_on}"), "0");
}

}  // namespace
