// print.set read in the working directory (present, missing, or no regular file), else the
// defaults in the data directory.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hardlog/print_set.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(PrintSet, MissingOrNotARegularFileSendsNothing) {
  ScratchDir dir;
  std::string refusal;
  EXPECT_EQ(hardlog::readPrintSet(refusal), "");
  ASSERT_EQ(mkfifo("print.set", 0600), 0);  // would block a plain open: refused at once
  EXPECT_EQ(hardlog::readPrintSet(refusal), "");
}

// The data directory's print.set is the default set-up; the pilot's own in the folder wins,
// even one that cannot be read (then nothing is sent, not the default).
TEST(PrintSet, TheFoldersOwnWinsOverTheDataDirectorysDefault) {
  TempDir data;
  std::ofstream(data.path() / "print.set") << "27 69\n";
  ScratchDir dir;
  ::setenv("NAVSUITE_DATA", data.path().c_str(), 1);
  std::string refusal;
  EXPECT_EQ(hardlog::readPrintSet(refusal),
            "\x1b"
            "E")
      << "the default";
  ScratchDir::write("print.set", "18\n");
  EXPECT_EQ(hardlog::readPrintSet(refusal), "\x12") << "the pilot's own";
  ASSERT_EQ(unlink("print.set"), 0);
  ASSERT_EQ(mkfifo("print.set", 0600), 0);
  EXPECT_EQ(hardlog::readPrintSet(refusal), "") << "a pilot's unreadable one";
  ::unsetenv("NAVSUITE_DATA");
}

TEST(PrintSet, LongFileIsReadWhole) {
  ScratchDir dir;
  std::string text, bytes, refusal;
  for (int i = 0; i < 3000; ++i) {
    text += std::to_string(i % 256) + (i % 7 ? " " : "\r\n");
    bytes += static_cast<char>(i % 256);
  }
  ScratchDir::write("print.set", text);
  EXPECT_EQ(hardlog::readPrintSet(refusal), bytes);
  EXPECT_EQ(refusal, "");
}

TEST(PrintSet, OverTheBoundIsRefusedWithItsName) {
  ScratchDir dir;
  std::string refusal;
  const std::string fits(hardlog::kPrintSetMaxBytes, ' ');
  ScratchDir::write("print.set", fits.substr(0, fits.size() - 3) + "27\n");
  EXPECT_EQ(hardlog::readPrintSet(refusal), "\x1b");
  EXPECT_EQ(refusal, "");
  ScratchDir::write("print.set", fits + "7");
  EXPECT_EQ(hardlog::readPrintSet(refusal), "");
  EXPECT_EQ(refusal, "print.set: larger than 64 KB");
  // A sparse file is refused by its size, not read.
  ASSERT_EQ(truncate("print.set", off_t(3) << 30), 0);
  EXPECT_EQ(hardlog::readPrintSet(refusal), "");
  EXPECT_EQ(refusal, "print.set: larger than 64 KB");
}

}  // namespace
