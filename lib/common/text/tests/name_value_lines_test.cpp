// The lines of a "name = value" file as both its readers see them.
#include "common/text/name_value_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> out;
  common::NameValueLines lines(text);
  common::NameValueLine line;
  while (lines.next(line))
    out.push_back(std::to_string(line.number) + ":" +
                  (line.hasEquals
                       ? "[" + std::string(line.name) + "][" + std::string(line.value) + "]"
                       : "no = in [" + std::string(line.text) + "]"));
  return out;
}

TEST(NameValueLines, SkipsBlanksAndCommentsAndCountsThem) {
  EXPECT_EQ(
      linesOf("# a comment\r\n\r\n  printer = file log.prn \r\n\t#x = y\nserial1=\t/dev/ttyS4"),
      (std::vector<std::string>{"3:[printer][file log.prn]", "5:[serial1][/dev/ttyS4]"}));
}

TEST(NameValueLines, ALineWithoutEqualsAndAnEmptyValueComeAsTheyStand) {
  EXPECT_EQ(linesOf(" persons 2 \n= 3\ncolour =\n"),
            (std::vector<std::string>{"1:no = in [persons 2]", "2:[][3]", "3:[colour][]"}));
  EXPECT_EQ(linesOf("a = b = c"), (std::vector<std::string>{"1:[a][b = c]"}));
}

}  // namespace
