#include "aerodata/console/airport_listing.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "portseek/tests/airport_records.h"
#include "tests/support/scratch_dir.h"

namespace {

using aerodata::AirportRecord;
using aerodata::findText;
using aerodata::ScanEnd;
namespace apt = aerodata::layout::airport;

struct FindCase {
  const char* what;
  std::string field;  // may hold NULs
  std::string text;
  int expected;
};

TEST(FindText, FirstOccurrenceOrMinusOne) {
  const FindCase cases[] = {
      {"inside", "COLORADO SPRINGS", "SPRING", 9},
      {"at the start", "SPRINGFIELD", "SPRING", 0},
      {"first of two", "ABAB AB", "AB", 0},
      {"after a false start", "AAAB", "AAB", 1},
      {"overlapping", "ABABAC", "ABAC", 2},
      {"text longer than the field", "ABC", "ABCD", -1},
      {"runs past the field's end", "XXAB", "ABC", -1},
      {"empty text in a field", "ABC", "", 0},
      {"empty text, empty field", "", "", -1},
      {"field ends at its NUL", std::string("ABC\0XYZ", 7), "XYZ", -1},
      {"empty field before a NUL", std::string("\0XYZ", 4), "", -1},
      {"bytes compared exactly", "Springs", "SPRINGS", -1},
      {"code page 437 bytes", "CAF\x90 ", "F\x90", 2},
  };
  for (const FindCase& c : cases) EXPECT_EQ(findText(c.field, c.text), c.expected) << c.what;
}

struct MatchCase {
  const char* what;
  std::string name, city, text;
  bool matches;
};

TEST(AirportMatches, NameThenCityWithRunOnOfFullSlots) {
  const std::string fullName(42, 'N');  // fills its slot: no NUL, runs into the city
  const std::string fullCity(26, 'C');  // runs on into the fss ("ABC")
  const MatchCase cases[] = {
      {"in the name", "PINE FIELD", "TOWN", "PINE", true},
      {"in the city only", "PINE FIELD", "SPRINGS", "SPRING", true},
      {"in neither", "PINE FIELD", "TOWN", "OAK", false},
      {"full name runs on into the city", fullName, "XYZ", "NNNXY", true},
      {"short name does not run on", "NNN", "XYZ", "NNNXY", false},
      {"full city runs on into the fss", "N", fullCity, "CCAB", true},
      {"empty text, name set", "PINE", "", "", true},
      {"empty text, only city set", "", "TOWN", "", true},
      {"empty text, both empty", "", "", "", false},
      {"lower case database text", "Pine Field", "town", "PINE", false},
  };
  for (const MatchCase& c : cases) {
    const std::string bytes = aerodata::encodeAirport(airportOf("X", c.name, c.city, "CA"));
    unsigned char record[apt::kSize];
    std::memcpy(record, bytes.data(), sizeof record);
    EXPECT_EQ(aerodata::airportMatches(record, c.text), c.matches) << c.what;
  }
}

// The record's own bytes as the file holds them; the last record runs on to its end.
TEST(AirportMatches, RunOnStopsAtTheRecordsEnd) {
  unsigned char record[apt::kSize];
  std::memset(record, 'Z', sizeof record);  // no NUL anywhere
  EXPECT_TRUE(aerodata::airportMatches(record, std::string(apt::kSize - 4, 'Z')));
  EXPECT_FALSE(aerodata::airportMatches(record, std::string(apt::kSize - 3, 'Z')));
}

TEST(ListingLine, FormatsIdentNameCityAndState) {
  auto line = [](const AirportRecord& a) {
    const std::string bytes = aerodata::encodeAirport(a);
    unsigned char record[apt::kSize];
    std::memcpy(record, bytes.data(), sizeof record);
    return aerodata::listingLine(record);
  };
  EXPECT_EQ(line(airportOf("COS", "CITY OF COLORADO SPRINGS MUNI", "COLORADO SPRINGS", "CO")),
            "COS  CITY OF COLORADO SPRINGS MUNI              COLORADO SPRINGS, CO\n");
  // A full name is cut at its slot although the bytes run on.
  EXPECT_EQ(line(airportOf("KXYZ", std::string(42, 'N'), std::string(26, 'C'), "WY")),
            "KXYZ " + std::string(42, 'N') + " " + std::string(26, 'C') + ", WY\n");
  AirportRecord noState = airportOf("A1", "A FIELD", "TOWN", "CA");
  noState.stateIndex = aerodata::kNoState;
  EXPECT_EQ(line(noState), "A1   A FIELD                                    TOWN, \n");
  noState.stateIndex = 200;  // out of the table
  EXPECT_EQ(line(noState), "A1   A FIELD                                    TOWN, \n");
  EXPECT_EQ(line(airportOf("B\n", "BAD\x1b[2J", "TOWN\r", "CA")),
            "B?   BAD?[2J                                    TOWN?, CA\n");
}

TEST(SearchText, UpperCasedAndCut) {
  EXPECT_EQ(aerodata::prepareSearchText("springs"), "SPRINGS");
  EXPECT_EQ(aerodata::prepareSearchText("Mc Ar-12"), "MC AR-12");
  EXPECT_EQ(aerodata::prepareSearchText("caf\x82"), "CAF\x82");  // only a-z change
  EXPECT_EQ(aerodata::prepareSearchText(std::string("ab\0cd", 5)), "AB");
  EXPECT_EQ(aerodata::prepareSearchText(std::string(300, 'x')), std::string(255, 'X'));
  EXPECT_EQ(aerodata::prepareSearchText(""), "");
}

class LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("LC_ALL")) saved_ = v;
  }
  void TearDown() override {
    if (saved_.empty())
      unsetenv("LC_ALL");
    else
      setenv("LC_ALL", saved_.c_str(), 1);
  }
  std::string saved_;
};

TEST_F(LocaleTest, OutsideTextTakenFromUtf8) {
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(aerodata::searchTextFromOutside("caf\xc3\xa9"), "CAF\x82");  // é is 0x82
  EXPECT_EQ(aerodata::searchTextFromOutside("\xe2\x82\xac"), "?");       // no euro sign
  EXPECT_EQ(aerodata::searchTextFromOutside("a\xff"), "A\xff");          // not UTF-8: kept
  // 255 characters, not bytes.
  std::string many;
  for (int i = 0; i < 300; ++i) many += "\xc3\xa9";
  EXPECT_EQ(aerodata::searchTextFromOutside(many), std::string(255, '\x82'));
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(aerodata::searchTextFromOutside("caf\xc3\xa9"), "CAF\xc3\xa9");
}

TEST(SearchingLine, ShowsTheText) {
  EXPECT_EQ(aerodata::searchingLine("PINE"), "Searching PINE\n");
  EXPECT_EQ(aerodata::searchingLine(""), "Searching \n");
  EXPECT_EQ(aerodata::searchingLine("A\x1b"), "Searching A?\n");
}

// Records what the scan writes; pageFull answers from a list (true: go on).
class Recorder : public aerodata::ListingOutput {
 public:
  explicit Recorder(std::vector<bool> answers = {}) : answers_(std::move(answers)) {}
  void writeLine(std::string_view line) override {
    text += line;
    ++lines;
  }
  bool pageFull() override {
    pausesAfter.push_back(lines);
    size_t n = pausesAfter.size() - 1;
    return n < answers_.size() ? answers_[n] : true;
  }
  std::string text;
  int lines = 0;
  std::vector<int> pausesAfter;

 private:
  std::vector<bool> answers_;
};

std::string pineListing(int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) out += pineLine(i);
  return out;
}

struct PageCase {
  const char* what;
  int matches;
  std::vector<bool> answers;
  ScanEnd end;
  int listed;
  std::vector<int> pausesAfter;
};

TEST(ListAirports, PausesAfterEveryFullPage) {
  const PageCase cases[] = {
      {"fewer than a page", 5, {}, ScanEnd::EndOfFile, 5, {}},
      {"exactly one page", 22, {}, ScanEnd::EndOfFile, 22, {22}},
      {"a page and one", 23, {}, ScanEnd::EndOfFile, 23, {22}},
      {"two pages and some", 50, {}, ScanEnd::EndOfFile, 50, {22, 44}},
      {"broken off at the first page", 30, {false}, ScanEnd::BrokenOff, 22, {22}},
      {"broken off at the second page", 50, {true, false}, ScanEnd::BrokenOff, 44, {22, 44}},
  };
  for (const PageCase& c : cases) {
    const std::string bytes = aptDat(pineAirports(c.matches));
    aerodata::MemorySource file(bytes);
    Recorder out(c.answers);
    EXPECT_EQ(aerodata::listAirports(file, "PINE", out), c.end) << c.what;
    EXPECT_EQ(out.lines, c.listed) << c.what;
    EXPECT_EQ(out.pausesAfter, c.pausesAfter) << c.what;
    EXPECT_EQ(out.text, pineListing(1, c.listed)) << c.what;
  }
}

TEST(ListAirports, EveryRecordOfALargeFileInOrder) {
  // More records than one read of the file takes.
  const std::string bytes = aptDat(pineAirports(1200));
  aerodata::MemorySource file(bytes);
  Recorder out;
  EXPECT_EQ(aerodata::listAirports(file, "PINE", out), ScanEnd::EndOfFile);
  EXPECT_EQ(out.text, pineListing(1, 1200));
}

TEST(ListAirports, CityMatchListedOnceAndOnlyWholeRecordsRead) {
  std::string bytes = aptDat({airportOf("SPR", "SPRINGS FIELD", "SPRINGVILLE", "UT"),
                              airportOf("CTY", "MUNI", "SPRINGVILLE", "UT")});
  Recorder out;
  aerodata::MemorySource whole(bytes);
  aerodata::listAirports(whole, "SPRING", out);
  EXPECT_EQ(out.lines, 2);
  EXPECT_NE(out.text.find("CTY  MUNI "), std::string::npos);

  // A piece shorter than a record at the end is no record, even when it would match.
  bytes += std::string("PC\0\0PINE", 8);
  Recorder tailOut;
  aerodata::MemorySource withTail(bytes);
  EXPECT_EQ(aerodata::listAirports(withTail, "PINE", tailOut), ScanEnd::EndOfFile);
  EXPECT_EQ(tailOut.lines, 0);

  Recorder emptyOut;
  aerodata::MemorySource empty("");
  EXPECT_EQ(aerodata::listAirports(empty, "", emptyOut), ScanEnd::EndOfFile);
  EXPECT_EQ(emptyOut.lines, 0);
}

// scanAirports on the display memory, keys put in the keyboard buffer.
class ScanOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::displayReset();
    platform::consoleUseDisplay(true);
  }
  void TearDown() override {
    platform::consoleUseDisplay(false);
    platform::displayReset();
  }
  static std::string row(int r) {
    std::string text;
    for (int c = 0; c < platform::kCols; ++c)
      text += static_cast<char>(platform::cells()[(r - 1) * platform::kCols + c].ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  ScratchDir dir_;
};

constexpr const char* kPrompt = "                Any key to continue. ESC to quit search";

TEST_F(ScanOnDisplay, EscapeAtThePromptBreaksOff) {
  ScratchDir::write("apt.dat", aptDat(pineAirports(30)));
  platform::consoleWrite(aerodata::searchingLine("PINE"));
  platform::injectKeyWords({platform::key::kEsc});
  aerodata::Scan scan = aerodata::scanAirports("PINE");
  EXPECT_FALSE(scan.fatal);
  EXPECT_EQ(scan.end, ScanEnd::BrokenOff);
  EXPECT_EQ(row(1), "Searching PINE");
  EXPECT_EQ(row(2) + "\n", pineLine(1));
  EXPECT_EQ(row(23) + "\n", pineLine(22));
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(row(25), kPrompt);
  EXPECT_FALSE(platform::keyWaiting());
}

TEST_F(ScanOnDisplay, AnyOtherKeyClearsAndGoesOn) {
  ScratchDir::write("apt.dat", aptDat(pineAirports(25)));
  platform::consoleWrite(aerodata::searchingLine("PINE"));
  platform::injectKeyWords({platform::key::f(1)});  // a key with no character
  aerodata::Scan scan = aerodata::scanAirports("PINE");
  EXPECT_EQ(scan.end, ScanEnd::EndOfFile);
  EXPECT_EQ(row(1) + "\n", pineLine(23));
  EXPECT_EQ(row(3) + "\n", pineLine(25));
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(row(25), "");
}

TEST_F(ScanOnDisplay, ExactlyOnePageEndsAfterTheKey) {
  ScratchDir::write("apt.dat", aptDat(pineAirports(22)));
  platform::injectKeyWords({platform::key::kSpace});
  EXPECT_EQ(aerodata::scanAirports("PINE").end, ScanEnd::EndOfFile);
  for (int r = 1; r <= platform::kRows; ++r) EXPECT_EQ(row(r), "") << "row " << r;
  EXPECT_FALSE(platform::keyWaiting());
}

TEST_F(ScanOnDisplay, TypedSearchTextEditsAndUpperCases) {
  using platform::key::ofChar;
  platform::injectKeyWords({ofChar('p'), ofChar('x'), platform::key::kBackspace, ofChar('i'),
                            platform::key::kLeft, ofChar('n'), ofChar('e'), platform::key::kEnter});
  std::optional<std::string> text = aerodata::readSearchText();
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "PINE");
  EXPECT_EQ(row(1), "Enter Search data: pine");
  EXPECT_EQ(platform::consoleWhereY(), 2);
}

TEST_F(ScanOnDisplay, EscapeErasesTheLineThenGivesUp) {
  using platform::key::ofChar;
  platform::injectKeyWords(
      {ofChar('a'), ofChar('b'), platform::key::kEsc, ofChar('c'), platform::key::kEnter});
  EXPECT_EQ(aerodata::readSearchText(), "C");
  EXPECT_EQ(row(1), "Enter Search data: c");
  platform::injectKeyWords({platform::key::kEsc});
  EXPECT_EQ(aerodata::readSearchText(), std::nullopt);
}

TEST_F(ScanOnDisplay, TypedTextStopsAt255) {
  for (int i = 0; i < 300; ++i) platform::pushKeyWord(platform::key::ofChar('z'));
  platform::pushKeyWord(platform::key::kEnter);
  EXPECT_EQ(aerodata::readSearchText(), std::string(255, 'Z'));
}

TEST(ScanAirports, MissingFileIsFatalWithStatusZero) {
  ScratchDir dir;
  aerodata::Scan scan = aerodata::scanAirports("PINE");
  ASSERT_TRUE(scan.fatal);
  EXPECT_EQ(scan.fatal->message, "Unable to open apt.dat\n");
  EXPECT_EQ(scan.fatal->exitStatus, 0);
}

}  // namespace
