// A build that would leave the pilot worse off is refused before anything is written: too
// many records not understood in one file, no airports, navaids or airways, a header naming a
// column twice, an effective date that differs between records or cannot be the data's.
// The rule on its own, then both builds on fixtures spoiled one way at a time, the output
// directory byte for byte as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/build_checks.h"
#include "tools/databuild/csv_table.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

namespace fs = std::filesystem;
using databuild::FileTally;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under dir and its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    files[fs::relative(entry.path(), dir).string()] =
        entry.is_regular_file() ? readFile(entry.path()) : "(directory)";
  return files;
}

// --- The rule on its own ---

databuild::BuiltData builtData(std::size_t airports, std::size_t navaids, std::size_t airways) {
  databuild::BuiltData data;
  data.airports.resize(airports);
  data.navaids.resize(navaids);
  data.airways.resize(airways);
  return data;
}

TEST(BuildRefusal, TheShareOfRecordsNotUnderstoodAndTheDataBuilt) {
  using Y = FileTally::Yields;
  struct Case {
    const char* what;
    std::vector<FileTally> files;
    databuild::BuiltData data;
    const char* refusal;
  } cases[] = {
      {"1 of 20 is 5 %, no more", {{"FIX_BASE.csv", 20, 1}}, builtData(1, 1, 1), ""},
      {"2 of 39 is just over 5 %",
       {{"FIX_BASE.csv", 20, 1}, {"APT_BASE.csv", 39, 2}},
       builtData(1, 1, 1),
       "APT_BASE.csv: 2 of 39 records not understood (more than 5 %): nothing written"},
      {"every record of an empty-looking file",
       {{"APT_BASE.csv", 40, 40, Y::airports}},
       builtData(0, 1, 1),
       "APT_BASE.csv: 40 of 40 records not understood (more than 5 %): nothing written"},
      {"records left out on purpose are no share",
       {{"apt.dat", 100, 5, Y::airports, 0}, {"AWY_SEG_ALT.csv", 9, 0, Y::airways, 9}},
       builtData(1, 1, 1),
       ""},
      {"no airways",
       {{"NAV_BASE.csv", 5, 0, Y::navaids}, {"AWY_SEG_ALT.csv", 0, 0, Y::airways}},
       builtData(1, 1, 0),
       "AWY_SEG_ALT.csv: no airways from its 0 records: nothing written"},
      {"no navaids",
       {{"nav.dat", 12, 0, Y::navaids}},
       builtData(1, 0, 1),
       "nav.dat: no navaids from its 12 records: nothing written"},
      {"no airports",
       {{"apt.dat", 3, 0, Y::airports}},
       builtData(0, 1, 1),
       "apt.dat: no airports from its 3 records: nothing written"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(databuild::buildRefusal(c.files, c.data), c.refusal) << c.what;
}

TEST(BuildRefusal, IdentsBlankTooLongOrRepeatedAreNotUnderstood) {
  databuild::IdentCheck fixes(databuild::kFixIdentLength);
  EXPECT_TRUE(fixes.accept("BRINY"));
  EXPECT_FALSE(fixes.accept("BRINY"));   // met before
  EXPECT_FALSE(fixes.accept("BRINYX"));  // more than the record holds
  EXPECT_FALSE(fixes.accept(""));
  databuild::IdentCheck navaids(databuild::kNavaidIdentLength);
  EXPECT_TRUE(navaids.accept("SFO", "VOR"));
  EXPECT_TRUE(navaids.accept("SFO", "NDB"));  // another kind may share it
  EXPECT_FALSE(navaids.accept("SFO", "VOR"));
  EXPECT_FALSE(navaids.accept("SFOX", "NDB"));
  EXPECT_EQ(databuild::kAirportIdentLength, 4u);
}

TEST(BuildRefusal, AnEffectiveDateFrom1990ToAYearAhead) {
  using namespace std::chrono;
  const sys_days today{2026y / October / 1};
  struct Case {
    year_month_day date;
    const char* refusal;
  } cases[] = {
      {1989y / December / 31, "the effective date 1989-12-31 is before 1990"},
      {1990y / January / 1, ""},
      {2026y / October / 1, ""},
      {2027y / October / 2, ""},  // 366 days ahead
      {2027y / October / 3, "the effective date 2027-10-03 is more than a year ahead"},
  };
  for (const Case& c : cases) {
    common::DataCycle cycle;
    cycle.year = int(c.date.year());
    cycle.month = int(unsigned(c.date.month()));
    cycle.day = int(unsigned(c.date.day()));
    EXPECT_EQ(databuild::effectiveDateRefusal(cycle, today), c.refusal) << cycle.effectiveDate();
  }
}

// --- The NASR build on a spoiled subscription ---

// The text of a CSV file rewritten field by field: edit(row, header, field) gives each field
// (row 0 the header), quoted where it needs to be.
std::string rewriteCsv(
    const std::string& text,
    const std::function<std::string(std::size_t, std::string_view, std::string_view)>& edit) {
  databuild::CsvTable table;
  std::string error;
  if (!table.parse(text, "fixture", error)) return error;
  std::string out;
  auto writeRow = [&](std::size_t row) {
    for (int c = 0; c < int(table.columns()); ++c) {
      std::string_view field = row == 0 ? table.header(c) : table.at(c);
      std::string value = edit(row, table.header(c), field);
      if (value.find_first_of(",\"") != std::string::npos) {
        std::string quoted = "\"";
        for (char ch : value) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        value = quoted + "\"";
      }
      out += (c ? "," : "") + value;
    }
    out += "\r\n";
  };
  writeRow(0);
  for (std::size_t row = 1; table.next(error); ++row) writeRow(row);
  if (!error.empty()) return error;
  return out;
}

using FileEdit = std::function<std::string(const std::string&)>;

// The fields of one column set to value in every record, or only in record `only` (1 the first).
FileEdit setColumn(const char* column, const char* value, std::size_t only = 0) {
  return [=](const std::string& text) {
    return rewriteCsv(text, [=](std::size_t row, std::string_view header, std::string_view field) {
      bool hit = row > 0 && header == column && (only == 0 || row == only);
      return std::string(hit ? value : field);
    });
  };
}

// Every field but the effective date blank, in every record.
std::string blankRecords(const std::string& text) {
  return rewriteCsv(text, [](std::size_t row, std::string_view header, std::string_view field) {
    return std::string(row == 0 || header == "EFF_DATE" ? field : "");
  });
}

// The last record once more.
std::string lastRecordTwice(const std::string& text) {
  std::string body = text.substr(0, text.find_last_not_of("\r\n") + 1);
  return text + body.substr(body.find_last_of('\n') + 1) + "\r\n";
}

// The records grown to n, the fixture's again under new SITE_NO and ARPT_ID ("9" and three
// base-36 digits) and no ICAO ident: a file read in many batches.
std::string recordsUpTo(const std::string& text, std::size_t n) {
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; from < text.size(); from = end + 1) {
    end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    if (end > from + 1) lines.push_back(text.substr(from, end - from) + "\n");
  }
  std::string grown = lines[0];
  for (std::size_t k = 0; k < n; ++k) grown += lines[1 + k % (lines.size() - 1)];
  const std::size_t fixtureRecords = lines.size() - 1;
  return rewriteCsv(grown, [=](std::size_t row, std::string_view header, std::string_view field) {
    if (row <= fixtureRecords) return std::string(field);
    if (header == "SITE_NO") return std::to_string(100000 + row) + ".*A";
    if (header == "ICAO_ID") return std::string();
    if (header != "ARPT_ID") return std::string(field);
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::string{'9', digits[row / 1296 % 36], digits[row / 36 % 36], digits[row % 36]};
  });
}

// The records grown to n, then edit applied.
FileEdit grownTo(std::size_t n, FileEdit edit) {
  return [=](const std::string& text) { return edit(recordsUpTo(text, n)); };
}

// A quote inside the first field of line n (1 the header), an unquoted effective date.
FileEdit quoteInsideTheDateOnLine(std::size_t n) {
  return [=](const std::string& text) {
    std::size_t at = 0;
    for (std::size_t line = 1; line < n; ++line) at = text.find('\n', at) + 1;
    std::string out = text;
    out.insert(at + 4, "\"");
    return out;
  };
}

struct SpoiledSubscription {
  const char* what;
  std::vector<std::pair<const char*, FileEdit>> edits;  // file, edit ("*" every file)
  const char* message;
};

void PrintTo(const SpoiledSubscription& c, std::ostream* os) { *os << c.what; }

class NasrBuildRefused : public ::testing::TestWithParam<SpoiledSubscription> {};

TEST_P(NasrBuildRefused, NamesTheFileAndLeavesTheOutputAsItWas) {
  const SpoiledSubscription& c = GetParam();
  ScratchDir dir("databuild-refused-");
  ASSERT_EQ(buildNasrFixtureData((dir.path() / "out").string()), "");
  const auto before = snapshot("out");
  ASSERT_TRUE(before.count("cycle.txt"));

  fs::create_directory("sub");
  for (const auto& entry : fs::directory_iterator(fixturePath("nasr"))) {
    const std::string name = entry.path().filename().string();
    std::string text = readFile(entry.path());
    for (const auto& [file, edit] : c.edits)
      if (name == file || std::string(file) == "*") text = edit(text);
    std::ofstream(fs::path("sub") / name, std::ios::binary) << text;
  }
  ProgramRun run = runProgram("databuild", {"--nasr", "sub", "out", "--wmm",
                                            fixturePath("wmm-2025.json"), "--date", "2026.0"});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("data written"), std::string::npos) << run.out;
  EXPECT_EQ(snapshot("out"), before);
}

const SpoiledSubscription kSpoiledSubscriptions[] = {
    {"every record blank but its effective date",
     {{"*", blankRecords}},
     "APT_BASE.csv: 13 of 13 records not understood (more than 5 %): nothing written"},
    {"two fixes of twenty without a position",
     {{"FIX_BASE.csv", setColumn("LAT_DECIMAL", "", 4)}},
     "FIX_BASE.csv: 2 of 20 records not understood (more than 5 %): nothing written"},
    {"a fix listed twice",
     {{"FIX_BASE.csv", lastRecordTwice}},
     "FIX_BASE.csv: 2 of 21 records not understood (more than 5 %): nothing written"},
    {"an airport ident too long",
     {{"APT_BASE.csv", setColumn("ARPT_ID", "S43XYZ", 10)}},
     "APT_BASE.csv: 1 of 13 records not understood (more than 5 %): nothing written"},
    {"a navaid ident too long",
     {{"NAV_BASE.csv", setColumn("NAV_ID", "OSIX", 6)}},
     "NAV_BASE.csv: 1 of 14 records not understood (more than 5 %): nothing written"},
    {"no airways",
     {{"AWY_SEG_ALT.csv", setColumn("AWY_LOCATION", "A")}},
     "AWY_SEG_ALT.csv: no airways from its 0 records: nothing written"},
    {"no navaids",
     {{"NAV_BASE.csv", setColumn("NAV_STATUS", "DECOMMISSIONED")}},
     "NAV_BASE.csv: no navaids from its 0 records: nothing written"},
    {"a column named twice",
     {{"APT_BASE.csv",
       [](const std::string& text) {
         return rewriteCsv(
             text, [](std::size_t row, std::string_view header, std::string_view field) {
               return std::string(row == 0 && header == "LAT_DEG" ? "LAT_DECIMAL" : field);
             });
       }}},
     "APT_BASE.csv: line 1: the column LAT_DECIMAL is named twice"},
    {"a later record of another effective date",
     {{"APT_BASE.csv", setColumn("EFF_DATE", "2026/11/26", 10)}},
     "APT_BASE.csv: record 10 has the effective date 2026/11/26 where the first has 2026/10/01"},
    {"another effective date in a later batch of a long file",
     {{"APT_BASE.csv", grownTo(20000, setColumn("EFF_DATE", "2026/11/26", 15000))}},
     "APT_BASE.csv: record 15000 has the effective date 2026/11/26 where the first has "
     "2026/10/01"},
    {"a record not CSV in a later batch of a long file",
     {{"APT_BASE.csv", grownTo(20000, quoteInsideTheDateOnLine(18001))}},
     "APT_BASE.csv: line 18001: a quote inside an unquoted field"},
    {"an effective date before 1990",
     {{"APT_BASE.csv", setColumn("EFF_DATE", "1989/12/28")}},
     "APT_BASE.csv: the effective date 1989-12-28 is before 1990"},
    {"an effective date more than a year ahead",
     {{"APT_BASE.csv", setColumn("EFF_DATE", "2099/01/01")}},
     "APT_BASE.csv: the effective date 2099-01-01 is more than a year ahead"},
};

INSTANTIATE_TEST_SUITE_P(Spoiled, NasrBuildRefused, ::testing::ValuesIn(kSpoiledSubscriptions),
                         namedAsPrinted);

// --- The FlightGear build on a spoiled source ---

struct SpoiledSource {
  const char* what;
  const char* file;
  FileEdit edit;
  const char* message;
};

void PrintTo(const SpoiledSource& c, std::ostream* os) { *os << c.what; }

class FlightGearBuildRefused : public ::testing::TestWithParam<SpoiledSource> {};

TEST_P(FlightGearBuildRefused, NamesTheFileAndLeavesTheOutputAsItWas) {
  const SpoiledSource& c = GetParam();
  ScratchDir dir("databuild-refused-");
  ASSERT_EQ(buildFixtureData((dir.path() / "out").string()), "");
  const auto before = snapshot("out");

  std::ofstream(c.file, std::ios::binary) << c.edit(readFile(fixturePath(c.file)));
  auto source = [&](const char* name) {
    return std::string(name) == c.file ? (dir.path() / name).string() : fixturePath(name);
  };
  ProgramRun run = runProgram(
      "databuild", {"--apt", source("apt.dat"), "--nav", source("nav.dat"), "--fix",
                    source("fix.dat"), "--awy", source("awy.dat"), "--cities", "out.cities.sqlite",
                    "--wmm", fixturePath("wmm-2025.json"), "--date", "2026.0", "--out", "out"});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(snapshot("out"), before);
}

// Only the lines before the first of the given text, and the end row.
FileEdit linesBefore(const char* text) {
  return [=](const std::string& t) { return t.substr(0, t.find(text)) + "99\n"; };
}

// A field every row of a navaid has spoiled in its first such row ("3  37.6" made "3  N37.6").
std::string oneNavaidUnreadable(const std::string& t) {
  std::string out = t;
  out.insert(out.find("\n3  ") + 4, "N");
  return out;
}

const SpoiledSource kSpoiledSources[] = {
    {"awy.dat without an airway", "awy.dat", linesBefore("CROSS"),
     "awy.dat: no airways from its 0 records: nothing written"},
    {"nav.dat with one navaid of ten unreadable", "nav.dat", oneNavaidUnreadable,
     "nav.dat: 1 of 10 records not understood (more than 5 %): nothing written"},
};

INSTANTIATE_TEST_SUITE_P(Spoiled, FlightGearBuildRefused, ::testing::ValuesIn(kSpoiledSources),
                         namedAsPrinted);

}  // namespace
