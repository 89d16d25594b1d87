// The display platform inside tmux: what the user of a multiplexer sees and types.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/harness/program_session.h"
#include "tests/harness/tmux_session.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace {

using harness::TerminalEmulator;
using harness::TmuxSession;

class ProbeInTmux : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_FALSE(dir_.empty());
    tmux_ = std::make_unique<TmuxSession>(GetParam());
    ASSERT_TRUE(tmux_->start({harness::programInBuild("tty-after").string(), "after.txt",
                              harness::programInBuild("screen-probe").string()},
                             dir_));
    ASSERT_TRUE(tmux_->waitForText("screen-probe"));
  }
  void TearDown() override {
    tmux_.reset();
    if (HasFailure()) scratch_.keep();
  }
  std::string file(const std::string& name) {
    std::ifstream in(dir_ / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool waitForFile(const std::string& name, const std::string& wanted) {
    for (int i = 0; i < 200; ++i) {
      if (file(name).find(wanted) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  TempDir scratch_{"navsuite-probe-"};
  const std::filesystem::path dir_ = scratch_.path();
  std::unique_ptr<TmuxSession> tmux_;
};

TEST_P(ProbeInTmux, FramesAreBoxGlyphsInTheirColours) {
  TerminalEmulator screen;
  tmux_->screen(screen);
  EXPECT_EQ(screen.cell(1, 1).text, "╔");
  EXPECT_EQ(screen.cell(1, 30).text, "═");
  EXPECT_EQ(screen.cell(5, 1).text, "║");
  EXPECT_EQ(screen.cell(10, 60).text, "╝");
  // Attribute 0x1E: yellow (PC 14) on blue (ANSI 4). Yellow is ANSI bright yellow (11) on a
  // terminal of sixteen colours, brown (3) in bold on one of eight.
  if (std::string(GetParam()) == "screen") {
    EXPECT_EQ(screen.cell(1, 1).fg, 3);
    EXPECT_TRUE(screen.cell(1, 1).bold);
  } else {
    EXPECT_EQ(screen.cell(1, 1).fg, 11);
    EXPECT_FALSE(screen.cell(1, 1).bold);
  }
  EXPECT_EQ(screen.cell(1, 1).bg, 4);
  EXPECT_EQ(screen.cell(2, 1).bg, 4);
}

TEST_P(ProbeInTmux, F1AndAltXArriveAsKeyboardWords) {
  tmux_->sendKeys({"F1"});
  ASSERT_TRUE(tmux_->waitForText("key 0x3B00"));
  tmux_->sendKeys({"M-x"});
  ASSERT_TRUE(waitForFile("after.txt", "status=0"));
  EXPECT_NE(file("keys.log").find("0x3B00\n0x2D00\n"), std::string::npos) << file("keys.log");
}

TEST_P(ProbeInTmux, ChildDrawsIntoTheSameScreen) {
  tmux_->sendKeys({"c"});
  ASSERT_TRUE(tmux_->waitForText("child was here"));
  std::string both = tmux_->text();
  EXPECT_NE(both.find("screen-probe"), std::string::npos) << both;  // the parent's frame stays
  tmux_->sendKeys({"z"});
  ASSERT_TRUE(tmux_->waitForText("child status 5"));
  TerminalEmulator screen;
  tmux_->screen(screen);
  EXPECT_EQ(screen.cell(12, 10).text, "┌");
  EXPECT_EQ(screen.cell(12, 10).bg, 1);  // red background, attribute 0x4F
  EXPECT_EQ(screen.cell(1, 1).text, "╔");
  EXPECT_TRUE(screen.contains("child key 0x2C7A"));
}

TEST_P(ProbeInTmux, TerminalUsableAfterSigterm) {
  // While it runs the mouse is reported and the keypad sends its application strings.
  EXPECT_EQ(tmux_->format("#{mouse_any_flag} #{mouse_sgr_flag} #{keypad_cursor_flag}"), "1 1 1");
  int pid = std::stoi(file("probe.pid"));
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_TRUE(waitForFile("after.txt", "status="));
  EXPECT_NE(file("after.txt").find("status=143 echo=1 icanon=1"), std::string::npos)
      << file("after.txt");
  EXPECT_EQ(
      tmux_->format("#{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag} #{keypad_cursor_flag}"),
      "1 0 0 0");
}

// Drawn on the alternate screen from a shell: the probe's child shares that screen, and the
// shell's lines come back when the probe ends.
TEST(ProbeOnTheAlternateScreen, TheChildSharesItAndTheShellsLinesComeBackAtTheEnd) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TempDir scratch{"navsuite-probe-"};
  TmuxSession tmux;
  ASSERT_TRUE(tmux.start({"/bin/sh", "-i"}, scratch.path()));
  const auto type = [&](const std::string& line) {
    tmux.sendKeys({"-l", line}), tmux.sendKeys({"Enter"});
  };
  type("echo shell-line-$((6*7))");
  ASSERT_TRUE(tmux.waitForText("shell-line-42")) << tmux.text();
  type("SCREEN_PROBE_ALTERNATE=1 " + harness::programInBuild("screen-probe").string());
  // The typed command line holds the name too: the probe is up once the screen is switched.
  for (int waited = 0; tmux.format("#{alternate_on}") != "1" && waited < 5000; waited += 20)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(tmux.waitForText("screen-probe")) << tmux.text();
  EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
  tmux.sendKeys({"c"});
  ASSERT_TRUE(tmux.waitForText("child was here")) << tmux.text();
  tmux.sendKeys({"z"});
  ASSERT_TRUE(tmux.waitForText("child status 5")) << tmux.text();
  // The child neither left the screen nor cleared it.
  EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
  TerminalEmulator screen;
  tmux.screen(screen);
  EXPECT_EQ(screen.cell(1, 1).text, "╔");
  EXPECT_TRUE(screen.contains("child key 0x2C7A"));
  tmux.sendKeys({"Escape"});
  ASSERT_TRUE(tmux.waitForText("shell-line-42")) << tmux.text();
  EXPECT_EQ(tmux.text().find("child was here"), std::string::npos) << tmux.text();
  EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
}

// tmux sizes its panes itself: it takes no request to grow one, and the notice stays.
TEST(ProbeInASmallTmuxPane, TheRequestToGrowIsIgnoredAndTheNoticeShows) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TempDir scratch("navsuite-probe-");
  TmuxSession tmux("tmux-256color", 24, 80);
  ASSERT_TRUE(tmux.start({harness::programInBuild("screen-probe").string()}, scratch.path()));
  ASSERT_TRUE(tmux.waitForText("this one is 80 x 24")) << tmux.text();
  EXPECT_NE(tmux.text().find("This program needs a terminal of at least 80 x 25;"),
            std::string::npos)
      << tmux.text();
  EXPECT_EQ(tmux.format("#{pane_height}"), "24");
}

INSTANTIATE_TEST_SUITE_P(Terms, ProbeInTmux, ::testing::Values("tmux-256color", "screen"),
                         namedBy([](const char* term) { return term; }));

}  // namespace
