// Reading the log: lines as written, row-sized, and bounded whatever the file holds.
#include "logshow/log_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

using logshow::kMaxLogBytes;
using logshow::kMaxLogLines;
using logshow::LogText;
using logshow::readLogFile;

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

Lines linesOf(const std::string& bytes) {
  ScratchDir dir;
  ScratchDir::write(common::kNavLogFile, bytes);
  LogText read;
  EXPECT_TRUE(readLogFile(common::kNavLogFile, read));
  EXPECT_FALSE(read.truncated);
  return read.lines;
}

TEST(LogText, LinesAsWritten) {
  const std::string row80 = std::string(79, 'x') + "\xba";
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"From KLAX  to KBOS \r\nRoute\r\n", {"From KLAX  to KBOS ", "Route"}},
      {"lf only\nsecond\n", {"lf only", "second"}},
      {"no line end at the end", {"no line end at the end"}},
      {"cr at the very end\r", {"cr at the very end"}},
      {"a\rb\r\n", {"a\rb"}},  // a CR inside a line is a byte like any other
      {"\xc9\xcd\xcb\xbb\r\n\xba \x01\x00\xff\r\n"s, {"\xc9\xcd\xcb\xbb", "\xba \x01\x00\xff"s}},
      // A full row keeps all 80 columns; what lies beyond the row is not shown.
      {row80 + "\r\n", {row80}},
      {row80 + "tail beyond the row\r\n", {row80}},
      {"\tA\tBC\r\n", {"        A       BC"}},
      {std::string(100, '\t') + "x\n", {std::string(80, ' ')}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.bytes), c.lines) << c.bytes;
}

TEST(LogText, MissingFileIsReported) {
  ScratchDir dir;
  LogText log;
  log.lines = {"kept"};
  EXPECT_FALSE(readLogFile(common::kNavLogFile, log));
  EXPECT_EQ(log.lines, Lines{"kept"});
}

TEST(LogText, EndlessFilesAreCutToTheBounds) {
  ScratchDir dir;
  LogText log;
  ScratchDir::write(common::kNavLogFile, std::string(kMaxLogLines + 10, '\n'));
  ASSERT_TRUE(readLogFile(common::kNavLogFile, log));
  EXPECT_EQ(log.lines.size(), kMaxLogLines);
  EXPECT_TRUE(log.truncated);

  // One line of more bytes than the viewer reads at all.
  ScratchDir::write(common::kNavLogFile, std::string(kMaxLogBytes + 1000, 'y'));
  ASSERT_TRUE(readLogFile(common::kNavLogFile, log));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], std::string(80, 'y'));
  EXPECT_TRUE(log.truncated);
}

}  // namespace
