// hardlog started on the shell's display: the printer prompt at row 12 when the target
// cannot take the job, and the job printed after the fix and a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "hardlog/tests/print_plans.h"
#include "tests/harness/program_session.h"

namespace {

constexpr const char* kPrompt = "Printer error.  Fix and hit any key";

// hardlog under a program that holds the terminal and the display, as the shell does.
harness::SessionOptions hostedHardlog(const std::string& departure) {
  const std::filesystem::path hardlog = harness::programInBuild("hardlog");
  std::vector<std::string> args = {hardlog.string()};
  for (const std::string& figure : printplans::figures(departure)) args.push_back(figure);
  return {.program = (hardlog.parent_path().parent_path() / "tests" / "display-host").string(),
          .args = args,
          .start = false};
}

// The plan's files, written by the shared writers in the session's directory.
void writePlanIn(const harness::Session& s, int legs) {
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(s.dir());
  printplans::writeMeridianPlan(legs);
  std::filesystem::current_path(here);
}

TEST(HardlogOnDisplay, UnwritableTargetPromptsUntilFixed) {
  harness::Session s(hostedHardlog("1430"));
  // A path under a regular file cannot be created, not even by root.
  s.writeFile("blocker", "a regular file\n");
  s.writeFile("platform.cfg", "printer = file blocker/log.prn\n");
  s.writeFile("print.set", "27 64\n");
  writePlanIn(s, 19);
  s.start();
  ASSERT_TRUE(s.waitForDisplayText(kPrompt));
  s.settle();
  EXPECT_EQ(s.displayAt(12, 30, 35), kPrompt);
  EXPECT_EQ(s.screenAt(12, 30, 35), kPrompt);
  EXPECT_TRUE(s.running()) << "waits for a key";

  std::filesystem::remove(s.dir() / "blocker");
  std::filesystem::create_directory(s.dir() / "blocker");
  s.type(" ");
  EXPECT_EQ(s.waitExit(), 1);
  EXPECT_EQ(s.displayAt(12, 30, 35), std::string(35, ' ')) << "the prompt is cleared";
  const std::string job = s.readFile("blocker/log.prn");
  EXPECT_EQ(job.substr(0, 4), "\x1b\x40\f\x0f");
  EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), 2) << "both pages";
  EXPECT_EQ(job.back(), '\x12');
}

TEST(HardlogOnDisplay, ReadyTargetPrintsWithoutAPrompt) {
  harness::Session s(hostedHardlog("!"));
  s.writeFile("platform.cfg", "printer = file log.prn\n");
  writePlanIn(s, 2);
  s.start();
  EXPECT_EQ(s.waitExit(), 1);
  EXPECT_EQ(s.displayText().find("Printer"), std::string::npos);
  EXPECT_EQ(s.readFile("log.prn").substr(0, 2), "\f\x0f");
}

// Under the prompt the target and why it cannot take the job; Escape gives the job up and
// the program ends as for a failed job.
TEST(HardlogOnDisplay, ThePromptSaysWhyAndEscapeGivesUp) {
  harness::Session s(hostedHardlog("1430"));
  s.writeFile("platform.cfg", "printer = pdf logs\n");
  writePlanIn(s, 19);
  s.start();
  ASSERT_TRUE(s.waitForDisplayText(kPrompt));
  s.settle();
  const std::string why = "pdf logs: No such file or directory";
  EXPECT_EQ(s.displayAt(13, 1, int(why.size()) + 1), why + " ");
  s.press(harness::Key::Esc);
  EXPECT_EQ(s.waitExit(), 255);
  EXPECT_FALSE(std::filesystem::exists(s.dir() / "logs"));
}

// A print command that takes the job and never ends: row 25 says the job is waiting, and
// Escape gives it up at once instead of after the program's time-out; the row comes back.
TEST(HardlogOnDisplay, ACommandThatNeverEndsCanBeGivenUp) {
  harness::Session s(hostedHardlog("!"));
  s.writeFile("platform.cfg", "printer = command /bin/sleep 600\n");
  writePlanIn(s, 2);
  s.start();
  ASSERT_TRUE(s.waitForDisplayText("Waiting for the printer: 1 s.  Esc gives the job up"));
  EXPECT_TRUE(s.running());
  const auto pressed = std::chrono::steady_clock::now();
  s.press(harness::Key::Esc);
  EXPECT_EQ(s.waitExit(5000), 255);
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(3));
  EXPECT_EQ(s.displayText().find("Waiting for the printer"), std::string::npos)
      << "row 25 is put back";
}

}  // namespace
