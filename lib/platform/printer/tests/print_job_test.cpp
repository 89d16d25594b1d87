// The job as a printing program sees it: the status byte at page headers, the stream, the
// end of the job, with the target named in platform.cfg.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/base/settings.h"
#include "platform/printer/printer.h"
#include "tests/support/scratch_dir.h"

namespace platform::printer {
namespace {

// Gives each test a scratch directory and its own settings file. The settings and the job outlive
// a single call, so configure() writes the file first and then forgets both; the next printer call
// builds its target from the new value.
class PrintJobTest : public ::testing::Test {
 protected:
  void configure(const std::string& printer) {
    ScratchDir::write(kSettingsFile, "printer = " + printer + "\n");
    forgetSettings();
    forgetJob();
  }
  // Runs before dir_ is destroyed, so the job is dropped while its directory still exists and
  // nothing carries over to the next test.
  void TearDown() override {
    forgetJob();
    forgetSettings();
  }
  ScratchDir dir_;
};

TEST_F(PrintJobTest, AnUnwritableTargetReadsAsAnErrorUntilFixed) {
  configure("file out/lpt1.prn");
  EXPECT_EQ(status(), kTimeOut | kIoError | kSelected);
  std::filesystem::create_directory("out");  // the fix, before the key
  EXPECT_EQ(status(), kReady);
  std::fprintf(stream(), "%c%s\r\n", 12, "SKYFARER FLIGHT PLAN");
  // Bytes from write() join those from stream() in one job, in the order they were written.
  write("\x12");
  JobResult result = finishJob();
  EXPECT_TRUE(result.printed) << result.error;
  EXPECT_EQ(result.where, "Appended to out/lpt1.prn");
  EXPECT_EQ(ScratchDir::read("out/lpt1.prn"), "\x0cSKYFARER FLIGHT PLAN\r\n\x12");
  EXPECT_FALSE(finishJob().printed);  // the job has gone; nothing goes twice
  // One form feed, 20 characters of text, CR LF and the final control byte make 24; a second
  // delivery would have appended to them.
  EXPECT_EQ(ScratchDir::read("out/lpt1.prn").size(), 24u);
}

TEST_F(PrintJobTest, ARefusedJobIsTriedAgainAfterTheFix) {
  const std::string lp = dir_.path().string() + "/lp-raw";
  // Exits 1 until the printer is "on", then takes the job.
  ScratchDir::write(lp, "#!/bin/sh\n[ -e " + dir_.path().string() + "/on ] || exit 1\ncat > " +
                            dir_.path().string() + "/printed\n");
  chmod(lp.c_str(), 0755);
  configure("command " + lp + " -o raw");
  // Ready although the script would fail now: its exit status shows when a job is sent, not when
  // the target is asked.
  EXPECT_EQ(status(), kReady);
  write("\x0cPAGE\r\n");
  JobResult refused = finishJob();
  EXPECT_FALSE(refused.printed);
  EXPECT_EQ(refused.error, "lp-raw exited with status 1");
  // This look sends the job again, the script exits 1 once more, and the job stays for the next
  // look.
  EXPECT_EQ(status(), kTimeOut | kIoError | kSelected);
  ScratchDir::write("on", "");
  // The look itself delivers the job, so the file checked next is there without another finishJob.
  EXPECT_EQ(status(), kReady);
  EXPECT_EQ(ScratchDir::read("printed"), "\x0cPAGE\r\n");
  EXPECT_FALSE(finishJob().printed);
}

TEST_F(PrintJobTest, PrintScreenAddsTheRowsToTheJob) {
  configure("file screen.prn");
  // The form feed brings no CR LF, so the line ends counted below come from the screen rows alone.
  write("\x0c");
  printScreen();
  ASSERT_TRUE(finishJob().printed);
  const std::string printed = ScratchDir::read("screen.prn");
  EXPECT_EQ(printed.substr(0, 1), "\x0c");
  size_t rows = 0;
  for (size_t at = printed.find("\r\n"); at != std::string::npos; at = printed.find("\r\n", at + 2))
    ++rows;
  EXPECT_EQ(rows, 25u);
}

TEST_F(PrintJobTest, TheDefaultIsAPdfHereWithoutLp) {
  ScratchDir::write(kSettingsFile, "");
  forgetSettings();
  forgetJob();
  const char* old = std::getenv("PATH");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  setenv("PATH", dir_.path().c_str(), 1);  // no lp there
  // Taken before the job ends, so jobsSince() below counts that job.
  const std::time_t since = std::time(nullptr);
  EXPECT_EQ(status(), kReady);
  write("\x0cLOG\r\n");
  JobResult result = finishJob();
  // Put back before the assertion, since a failing ASSERT leaves the test at once and later tests
  // would run with the changed PATH.
  setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(result.printed) << result.error;
  // The default is `pdf .`, yet the report names the directory by its absolute path.
  const std::string printedTo =
      "Printed to PDF in " + std::filesystem::current_path().string() + ": ";
  ASSERT_EQ(result.where.substr(0, printedTo.size()), printedTo);
  EXPECT_TRUE(std::filesystem::exists(result.where.substr(printedTo.size())));
  EXPECT_EQ(jobsSince(since), result.where);
}

}  // namespace
}  // namespace platform::printer
