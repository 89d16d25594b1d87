// print.set read in the working directory: present, missing, or no regular file.
#include <gtest/gtest.h>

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
