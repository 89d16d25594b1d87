// The strict CSV reader: what RFC 4180 allows is read field for field, anything else is
// refused with the file and line named; columns are found by header name.
#include <gtest/gtest.h>

#include <vector>

#include "tools/databuild/csv_table.h"

namespace {

using databuild::CsvColumns;
using databuild::CsvTable;
using Rows = std::vector<std::vector<std::string>>;

Rows fieldsOf(const CsvTable& t) {
  Rows rows;
  for (std::size_t r = 0; r < t.rows(); ++r) {
    rows.emplace_back();
    for (std::size_t c = 0; c < t.columns(); ++c)
      rows.back().emplace_back(t.at(r, static_cast<int>(c)));
  }
  return rows;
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
    CsvTable t;
    std::string error;
    ASSERT_TRUE(t.parse(c.text, "T.csv", error)) << c.text << ": " << error;
    EXPECT_EQ(fieldsOf(t), c.rows) << c.text;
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
    CsvTable t;
    std::string error;
    EXPECT_FALSE(t.parse(c.text, "T.csv", error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
    EXPECT_EQ(t.rows(), 0u) << c.text;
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
  EXPECT_EQ(t.at(0, t.column("ARPT_ID")), "SFO");

  std::string missing;
  CsvColumns columns(t, missing);
  EXPECT_EQ(columns.need("ARPT_ID"), 1);
  EXPECT_TRUE(columns.ok());
  EXPECT_EQ(columns.need("FUEL_TYPES"), -1);
  EXPECT_EQ(columns.need("ICAO_ID"), -1);
  EXPECT_FALSE(columns.ok());
  EXPECT_EQ(missing, "APT_BASE.csv: no column FUEL_TYPES");  // the first one missing
}

TEST(CsvTable, ReadsAFileAndNamesOneItCannotRead) {
  CsvTable t;
  std::string error;
  EXPECT_FALSE(t.read("/nonexistent/APT_BASE.csv", error));
  EXPECT_NE(error.find("cannot read /nonexistent/APT_BASE.csv"), std::string::npos) << error;
}

}  // namespace
