// print.set read in the working directory: present, missing, or no regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "hardlog/print_set.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(PrintSet, MissingOrNotARegularFileSendsNothing) {
  ScratchDir dir;
  EXPECT_EQ(hardlog::readPrintSet(), "");
  ASSERT_EQ(mkfifo("print.set", 0600), 0);  // would block a plain open: refused at once
  EXPECT_EQ(hardlog::readPrintSet(), "");
}

TEST(PrintSet, LongFileIsReadWhole) {
  ScratchDir dir;
  std::string text, bytes;
  for (int i = 0; i < 3000; ++i) {
    text += std::to_string(i % 256) + (i % 7 ? " " : "\r\n");
    bytes += static_cast<char>(i % 256);
  }
  ScratchDir::write("print.set", text);
  EXPECT_EQ(hardlog::readPrintSet(), bytes);
}

}  // namespace
