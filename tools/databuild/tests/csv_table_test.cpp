// The strict CSV reader: what RFC 4180 allows is read field for field, anything else is
// refused with the file and line named; columns are found by header name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tools/databuild/csv_table.h"

namespace {

using databuild::CsvColumns;
using databuild::CsvTable;
using Rows = std::vector<std::vector<std::string>>;

// Every record of t after its header, or false with error.
bool readRecords(CsvTable& t, Rows& rows, std::string& error) {
  while (t.next(error)) {
    rows.emplace_back();
    for (std::size_t c = 0; c < t.columns(); ++c)
      rows.back().emplace_back(t.at(static_cast<int>(c)));
  }
  return error.empty();
}

// The header and records of text, or false with error.
bool readText(std::string_view text, Rows& rows, std::string& error) {
  CsvTable t;
  return t.parse(text, "T.csv", error) && readRecords(t, rows, error);
}

TEST(CsvTable, ReadsWhatTheStandardAllows) {
  struct Case {
    const char* text;
    Rows rows;
  } cases[] = {
      {"A,B\n1,2\n", {{"1", "2"}}},
      {"A,B\r\n1,2\r\n3,4", {{"1", "2"}, {"3", "4"}}},           // CR LF, no final line end
      {"A,B,C\n,,\n", {{"", "", ""}}},                           // blank values
      {"A,B\n\"100LL,A\",x\n", {{"100LL,A", "x"}}},              // a quoted comma
      {"A,B\n\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},  // doubled quotes, quoted blank
      {"A,B\n\"two\r\nlines\",2\n", {{"two\r\nlines", "2"}}},    // a line end inside quotes
      {"\"A\",\"B\"\r\n\"x\",5\r\n", {{"x", "5"}}},              // quoted header, bare number
      {"A\n\n", {{""}}},  // one column: an empty line is a record
      {"A,B\n", {}},      // a header alone
      {"\xEF\xBB\xBF"
       "A,B\n1,2\n",
       {{"1", "2"}}},  // a byte order mark
  };
  for (const Case& c : cases) {
    Rows rows;
    std::string error;
    ASSERT_TRUE(readText(c.text, rows, error)) << c.text << ": " << error;
    EXPECT_EQ(rows, c.rows) << c.text;
  }
}

TEST(CsvTable, RefusesAnythingElseNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"A,B\n1,2\n3\n", "T.csv: line 3: 1 fields where the header has 2"},
      {"A,B\n1,2,3\n", "T.csv: line 2: 3 fields where the header has 2"},
      {"A,B\n1,\"open\n", "T.csv: line 2: a quoted field is not closed"},  // where it opened
      {"A,B\n1,\"x\"y\n", "T.csv: line 2: text after a closing quote"},
      {"A,B\n1,x\"y\n", "T.csv: line 2: a quote inside an unquoted field"},
      {"A,B\r1,2\n", "T.csv: line 1: a carriage return without a line feed"},
      {"A,B\n\"a\nb\",2\n1\n",
       "T.csv: line 4: 1 fields where the header has 2"},  // lines inside quotes count
      {"", "T.csv: no header line"},
      {"LAT_DECIMAL,B,LAT_DECIMAL\n1,2,3\n",
       "T.csv: line 1: the column LAT_DECIMAL is named twice"},
  };
  for (const Case& c : cases) {
    Rows rows;
    std::string error;
    EXPECT_FALSE(readText(c.text, rows, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(CsvTable, FindsColumnsByHeaderNameAndNamesAMissingOne) {
  CsvTable t;
  std::string error;
  ASSERT_TRUE(
      t.parse("\xEF\xBB\xBF"
              "EFF_DATE,ARPT_ID,CITY\n2026/10/29,SFO,SAN FRANCISCO\n",
              "APT_BASE.csv", error));
  EXPECT_EQ(t.column("EFF_DATE"), 0);  // the byte order mark is no part of the first name
  EXPECT_EQ(t.column("CITY"), 2);
  EXPECT_EQ(t.column("city"), -1);  // names are matched exactly
  ASSERT_TRUE(t.next(error)) << error;
  EXPECT_EQ(t.at(t.column("ARPT_ID")), "SFO");

  std::string missing;
  CsvColumns columns(t, missing);
  EXPECT_EQ(columns.need("ARPT_ID"), 1);
  EXPECT_TRUE(columns.ok());
  EXPECT_EQ(columns.need("FUEL_TYPES"), -1);
  EXPECT_EQ(columns.need("ICAO_ID"), -1);
  EXPECT_FALSE(columns.ok());
  EXPECT_EQ(missing, "APT_BASE.csv: no column FUEL_TYPES");  // the first one missing
}

// A line of length bytes before its line end.
std::string lineOf(std::size_t length, char c = 'x') { return std::string(length, c); }

TEST(CsvTable, RefusesALineOverTheBoundWithItsNumber) {
  constexpr std::size_t kMax = CsvTable::kMaxLine;
  struct Case {
    std::string text;
    const char* message;  // empty: read
  } cases[] = {
      {"A\n1\n" + lineOf(kMax) + "\n2\n", ""},
      {"A\n1\n" + lineOf(kMax) + "\r\n", ""},  // the line end is no part of the line
      {"A\n1\n" + lineOf(kMax), ""},           // nor the missing one of the last line
      {"A\n1\n" + lineOf(kMax + 1) + "\n2\n", "T.csv: line 3: longer than 65536 bytes"},
      {"A\n1\n" + lineOf(kMax + 1), "T.csv: line 3: longer than 65536 bytes"},
      {"A,B\n1,\"" + lineOf(kMax - 6) + "\"\"\"\n", ""},  // the bytes count, quotes and all
      {"A,B\n1,\"" + lineOf(kMax - 5) + "\"\"\"\n", "T.csv: line 2: longer than 65536 bytes"},
      {"A\n" + lineOf(kMax + 1, ','), "T.csv: line 2: longer than 65536 bytes"},  // no fields
      {lineOf(kMax + 1) + "\n1\n", "T.csv: line 1: longer than 65536 bytes"},     // the header
      {"A\n\"x\n" + lineOf(kMax - 4) + "\"\n", ""},  // a line end inside quotes counts
      {"A\n\"x\n" + lineOf(kMax - 3) + "\"\n", "T.csv: line 3: longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    Rows rows;
    std::string error;
    const std::string shown = c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) + ")";
    if (*c.message == '\0') {
      EXPECT_TRUE(readText(c.text, rows, error)) << shown << ": " << error;
    } else {
      EXPECT_FALSE(readText(c.text, rows, error)) << shown;
      EXPECT_EQ(error, c.message) << shown;
    }
  }
}

// The same records from a file as from its text, wherever the file's blocks divide them.
TEST(CsvTable, ReadsAFileARecordAtATimeWhereverItsBlocksEnd) {
  TempDir dir("csv-table-");
  const std::string path = (dir.path() / "T.csv").string();
  // Quoted commas, quotes and line ends, a blank last field, and a last line with no end.
  const std::string tricky = "\"q, \"\"a\"\"\",\"two\r\nlines\",\r\n";
  const std::string header =
      "\xEF\xBB\xBF"
      "A,B,C\r\n";
  for (std::size_t cut = 0; cut <= tricky.size(); ++cut) {
    // Padding records, the last one's length making the block end cut bytes into tricky.
    std::string text = header;
    const std::size_t trickyAt = CsvTable::kBlock - cut;
    while (text.size() + 2 * 16 < trickyAt) text += "pad,ding,row xx\n";
    text += lineOf(trickyAt - text.size() - 3) + ",,\n";
    text += tricky + "1,\"2\",3";
    std::ofstream(path, std::ios::binary) << text;

    Rows fromText, fromFile;
    std::string error;
    ASSERT_TRUE(readText(text, fromText, error)) << cut << ": " << error;
    CsvTable t;
    ASSERT_TRUE(t.read(path, error)) << cut << ": " << error;
    EXPECT_EQ(t.header(0), "A");
    ASSERT_TRUE(readRecords(t, fromFile, error)) << cut << ": " << error;
    EXPECT_EQ(fromFile, fromText) << cut;
    ASSERT_GE(fromFile.size(), 2u);
    EXPECT_EQ(fromFile[fromFile.size() - 2],
              (std::vector<std::string>{"q, \"a\"", "two\r\nlines", ""}))
        << cut;
    EXPECT_EQ(fromFile.back(), (std::vector<std::string>{"1", "2", "3"})) << cut;
  }
}

// A file of one long line of commas is refused by the bound, not read whole.
TEST(CsvTable, RefusesAnOverlongLineOfAFileWithItsNumber) {
  TempDir dir("csv-table-");
  const std::string path = (dir.path() / "T.csv").string();
  std::ofstream(path, std::ios::binary) << "A,B\n1,2\n" << lineOf(3 * CsvTable::kBlock, ',');
  CsvTable t;
  Rows rows;
  std::string error;
  ASSERT_TRUE(t.read(path, error)) << error;
  EXPECT_FALSE(readRecords(t, rows, error));
  EXPECT_EQ(error, path + ": line 3: longer than 65536 bytes");
  EXPECT_EQ(rows, (Rows{{"1", "2"}}));
}

// The room a reader makes for a file's records: at least as many as a file of like records
// holds, and never more than records of one byte a field could be, whatever the first is.
TEST(CsvTable, EstimatesItsRecordsFromTheFileSize) {
  TempDir dir("csv-table-");
  const std::string path = (dir.path() / "T.csv").string();
  struct Case {
    const char* what;
    std::string first;  // the first record
    std::string rest;   // each record after it
    std::size_t records;
    std::size_t atLeast, atMost;
  } cases[] = {
      {"like records", "10,20,30\n", "11,21,31\n", 10000, 10000, 13000},
      {"a short first one", ",,\n", "a long field,another long field,x\n", 1000, 1000, SIZE_MAX},
  };
  for (const Case& c : cases) {
    std::string text = "A,B,C\n" + c.first;
    for (std::size_t i = 1; i < c.records; ++i) text += c.rest;
    std::ofstream(path, std::ios::binary) << text;
    CsvTable t;
    std::string error;
    ASSERT_TRUE(t.read(path, error)) << error;
    ASSERT_TRUE(t.next(error)) << error;
    EXPECT_GE(t.recordsEstimate(), c.atLeast) << c.what;
    EXPECT_LE(t.recordsEstimate(), std::min(c.atMost, text.size() / 3 + 1)) << c.what;
  }
  CsvTable fromText;
  std::string error;
  ASSERT_TRUE(fromText.parse("A\n1\n", "T.csv", error));
  ASSERT_TRUE(fromText.next(error));
  EXPECT_EQ(fromText.recordsEstimate(), 0u);
}

TEST(CsvTable, ReadsAFileAndNamesOneItCannotRead) {
  CsvTable t;
  std::string error;
  EXPECT_FALSE(t.read("/nonexistent/APT_BASE.csv", error));
  EXPECT_NE(error.find("cannot read /nonexistent/APT_BASE.csv"), std::string::npos) << error;
}

}  // namespace
