/*
 * Runs the prn2pdf program in a scratch directory and judges it by exit status, standard error and
 * the PDF left on disk. Each test writes its input first, then calls runProgram with names
 * relative to that directory. Success is status 0 and a file with the PDF signature; the failures
 * tried here give status 1 and a message.
 */
#include <gtest/gtest.h>

#include "platform/printer/tests/sample_stream.h"
#include "tests/support/full_disk.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(Prn2pdf, RendersASavedStream) {
  ScratchDir dir;
  ScratchDir::write("log.prn", printer_sample::navLogStream(19));
  ProgramRun run = runProgram("prn2pdf", {"log.prn", "log.pdf"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ScratchDir::read("log.pdf").substr(0, 5), "%PDF-");
}

TEST(Prn2pdf, NamesWhatItCannotDo) {
  ScratchDir dir;
  ScratchDir::write("log.prn", "\x0cLOG\r\n");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"log.prn"}, "usage: prn2pdf IN OUT"},
      {{"missing.prn", "log.pdf"}, "cannot read missing.prn"},
      {{"log.prn", "no/such/dir/log.pdf"}, "cannot write no/such/dir/log.pdf"},
  };
  for (const Case& c : cases) {
    ProgramRun run = runProgram("prn2pdf", c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// A PDF that does not fit leaves the one already there, not half a file.
TEST(Prn2pdf, FullDiskKeepsTheOldPdf) {
  ScratchDir dir;
  ScratchDir::write("log.prn", printer_sample::navLogStream(19));
  ScratchDir::write("log.pdf", "the last rendering");
  FullDisk disk(dir.path());
  // Both files are written before the disk is filled: the program can then read its input but has
  // no room to store a new PDF.
  ASSERT_TRUE(disk.leaveRoom(0));
  ProgramRun run = runProgram("prn2pdf", {"log.prn", "log.pdf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write log.pdf"), std::string::npos) << run.err;
  EXPECT_EQ(ScratchDir::read("log.pdf"), "the last rendering");
}

}  // namespace
