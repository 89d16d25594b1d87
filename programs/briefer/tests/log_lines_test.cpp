// The browser's line table over the log's bytes, and the lines as shown.
#include <gtest/gtest.h>

#include <string>

#include "aerodata/byte_source.h"
#include "briefer/log_lines.h"

namespace {

using aerodata::MemorySource;
using briefer::buildLineTable;
using briefer::shownLine;

std::string numberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  return text;
}

TEST(LogLineTable, TenLinesStartAfterEachLineFeed) {
  const std::string text = numberedLines(10);
  const MemorySource log(text);
  const briefer::LogLineTable table = buildLineTable(log);
  ASSERT_EQ(table.lines(), 10);
  EXPECT_FALSE(table.cut);
  EXPECT_EQ(table.starts[0], 0);
  EXPECT_EQ(table.starts[1], 8);  // "LINE 1\r\n"
  EXPECT_EQ(table.starts[10], int64_t(text.size()));
  EXPECT_EQ(shownLine(log, table, 0), "LINE 1\r");  // the line feed dropped, the CR kept
  EXPECT_EQ(shownLine(log, table, 9), "LINE 10\r");
  EXPECT_EQ(shownLine(log, table, 10), "");
  EXPECT_EQ(shownLine(log, table, -1), "");
}

TEST(LogLineTable, ALastLineWithoutLineFeedCountsAndLosesItsLastCharacter) {
  const std::string text = "ONE\nTWO\nLAST";
  const MemorySource log(text);
  const briefer::LogLineTable table = buildLineTable(log);
  ASSERT_EQ(table.lines(), 3);
  EXPECT_EQ(table.starts[3], 12);
  EXPECT_EQ(shownLine(log, table, 2), "LAS");
}

TEST(LogLineTable, ALineOver98CharactersIsReadInPiecesOf98) {
  const std::string text = std::string(200, 'W') + "\nNEXT\n";
  const MemorySource log(text);
  const briefer::LogLineTable table = buildLineTable(log);
  ASSERT_EQ(table.lines(), 4);
  EXPECT_EQ(table.starts[1], 98);
  EXPECT_EQ(table.starts[2], 196);
  EXPECT_EQ(table.starts[3], 201);  // the last 4 W and the line feed
  EXPECT_EQ(shownLine(log, table, 0), std::string(97, 'W'));
  EXPECT_EQ(shownLine(log, table, 2), std::string(4, 'W'));
  EXPECT_EQ(shownLine(log, table, 3), "NEXT");
}

TEST(LogLineTable, AnEmptyLogHasNoLines) {
  const MemorySource log("");
  const briefer::LogLineTable table = buildLineTable(log);
  EXPECT_EQ(table.lines(), 0);
  EXPECT_FALSE(table.cut);
  EXPECT_EQ(shownLine(log, table, 0), "");
}

TEST(LogLineTable, TheTableHolds10000LinesAndSaysWhenTheLogGoesOn) {
  for (int count : {10000, 10001}) {
    const std::string text = numberedLines(count);
    const MemorySource log(text);
    const briefer::LogLineTable table = buildLineTable(log);
    EXPECT_EQ(table.lines(), 10000) << count;
    EXPECT_EQ(table.cut, count > 10000) << count;
    EXPECT_EQ(shownLine(log, table, 9999), "LINE 10000\r");
  }
}

}  // namespace
