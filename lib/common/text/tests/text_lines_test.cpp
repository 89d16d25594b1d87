#include "common/text/text_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace common {
namespace {

// The lines a reader of at most maxLength characters gives for the bytes, "!" marking a
// line that is too long and "?" one with a NUL.
std::vector<std::string> linesOf(const std::string& bytes, size_t maxLength = 8) {
  std::string copy = bytes;
  FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  std::vector<std::string> lines;
  if (!file) return lines;
  TextLineReader reader(file, maxLength);
  std::string line;
  TextLineReader::Result result;
  while ((result = reader.next(line)) != TextLineReader::End)
    lines.push_back(result == TextLineReader::Line      ? line
                    : result == TextLineReader::TooLong ? "!"
                                                        : "?");
  std::fclose(file);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLineReader, CarriageReturnsBeforeTheLineEndAreNoPartOfTheLine) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\r\nb\r\r\n", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\rb\r\n", {"a\rb"}},  // a CR inside the line stays
      {"last\r", {"last"}},    // the end of the file ends the line too
      {"last\r\r", {"last"}},
      {"12345678\r\r\r\n", {"12345678"}},  // a full line is not too long for its line end
      {"123456789\r\n", {"!"}},
      {"1234567\r8\r\n", {"!"}},
      {std::string("a\0\r\n", 4), {"?"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(linesOf(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(TextLineReader, ARunOfCarriageReturnsHoldsNothing) {
  EXPECT_EQ(linesOf(std::string(100000, '\r') + "\nnext\n"), (Lines{"", "next"}));
}

}  // namespace
}  // namespace common
