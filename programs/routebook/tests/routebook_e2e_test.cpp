// routebook end to end on a pseudo-terminal: the screen, moving through the list, delete,
// sort, leaving, the empty and the missing file, and the file's exact bytes after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "routebook/tests/book_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/full_disk.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

using book_fixture::fileOf;
using book_fixture::lineOf;
using book_fixture::listLine;
using book_fixture::listShows;
using book_fixture::numbered;
using book_fixture::optionsFor;
using common::SavedRoute;
using harness::Key;

namespace {

constexpr int kHighlight = 79, kListFill = 52;

const std::vector<SavedRoute> kThree = {{"KSFO", "KSFO", "SFO V23 OAK"},
                                        {"KOAK", "KLAX", "OAK V25 LAX"},
                                        {"KSEA", "KPDX", "SEA V23 BTG"}};

std::string routingRow(const harness::Session& s, int row) { return s.displayAt(row, 2, 78); }
// The default width is that of a routing row; text must not be longer than width, as the
// subtraction is unsigned.
std::string padded(const std::string& text, std::size_t width = 78) {
  return text + std::string(width - text.size(), ' ');
}

// The highlight is on row and on no other list row.
void expectHighlightOn(const harness::Session& s, int row) {
  for (int r = 5; r <= 11; ++r) {
    SCOPED_TRACE(r);
    // Columns 31 and 49 are the first and last cells inside the frame, so the two checks cover
    // both ends of the highlight bar.
    EXPECT_EQ(s.attr(r, 31), r == row ? kHighlight : kListFill);
    EXPECT_EQ(s.attr(r, 49), r == row ? kHighlight : kListFill);
  }
}

void leave(harness::Session& s, Key key = Key::Esc) {
  s.press(key);
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(RoutebookE2e, ThreeRecordsShowTheScreenAndDownStopsAtTheThird) {
  harness::Session s(optionsFor(fileOf(kThree)));
  ASSERT_TRUE(listShows(s, "KSFO to KSFO")) << s.displayText();
  // The title has 44 characters and is centred on column 40, so it starts 22 to the left, at
  // column 18.
  EXPECT_EQ(s.displayAt(2, 18, 44), "SKYFARER FLIGHT PLANNER - Saved Route Editor");
  EXPECT_EQ(s.displayAt(15, 24, 30), "DEL = Delete highlighted route");
  EXPECT_EQ(s.displayAt(16, 24, 32), "INS = Sort routes by destination");
  EXPECT_EQ(s.displayAt(17, 24, 23), "ESC = Exit route editor");
  EXPECT_EQ(s.attr(2, 18), 11);
  EXPECT_EQ(s.attr(1, 1), 11);
  EXPECT_EQ(s.displayAt(4, 30, 1), "╔");
  EXPECT_EQ(s.attr(4, 30), 49);
  EXPECT_EQ(s.attr(20, 1), 3);
  EXPECT_EQ(s.attr(21, 2), 12);
  EXPECT_EQ(s.displayAt(5, 50, 1), "↑");
  EXPECT_EQ(s.displayAt(11, 50, 1), "↓");
  EXPECT_EQ(s.ch(6, 50), 176);  // the thumb at position 0
  EXPECT_EQ(listLine(s, 6), "KOAK to KLAX");
  EXPECT_EQ(listLine(s, 7), "KSEA to KPDX");
  EXPECT_EQ(listLine(s, 8), std::string(12, ' '));
  EXPECT_EQ(routingRow(s, 21), padded("SFO V23 OAK"));
  EXPECT_EQ(routingRow(s, 22), padded(""));
  expectHighlightOn(s, 5);
  EXPECT_TRUE(s.cursorHidden());

  s.press(Key::Down, 2);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(7, 31) == kHighlight; }));
  EXPECT_EQ(routingRow(s, 21), padded("SEA V23 BTG"));
  // The Up shows whether this Down moved: had it gone on to row 8, Up would end on row 7 instead
  // of row 6.
  s.press(Key::Down);
  s.press(Key::Up);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(6, 31) == kHighlight; }));
  expectHighlightOn(s, 6);  // the third Down did nothing
  EXPECT_EQ(routingRow(s, 21), padded("OAK V25 LAX"));
  leave(s);
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(kThree));
}

TEST(RoutebookE2e, TenRecordsScrollDownFromRow11AndBackUpFromRow5) {
  const auto ten = numbered(10);
  harness::Session s(optionsFor(fileOf(ten)));
  ASSERT_TRUE(listShows(s, lineOf(ten[0])));
  EXPECT_EQ(listLine(s, 11), lineOf(ten[6]));
  // Six presses take the highlight from row 5 to row 11 without scrolling, so the list still
  // starts at the first record.
  s.press(Key::Down, 6);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(11, 31) == kHighlight; }));
  EXPECT_EQ(listLine(s, 5), lineOf(ten[0]));
  s.press(Key::Down);  // record 8 comes onto row 11
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 11) == lineOf(ten[7]); }));
  EXPECT_EQ(listLine(s, 5), lineOf(ten[1]));
  EXPECT_EQ(routingRow(s, 21), padded("ROUTING 8"));
  expectHighlightOn(s, 11);
  s.press(Key::Down, 5);  // two more scroll, the rest do nothing
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 11) == lineOf(ten[9]); }));
  // The wait above is already met after the second scroll; settling gives the surplus presses time
  // to show a wrong effect.
  s.settle();
  EXPECT_EQ(listLine(s, 5), lineOf(ten[3]));
  EXPECT_EQ(s.ch(10, 50), 176);  // the thumb at the end: record 10 of 10
  EXPECT_EQ(routingRow(s, 21), padded("ROUTING 10"));

  // Moving up within the window leaves the list where it is: the highlight returns to row 5 while
  // the fourth record stays on top.
  s.press(Key::Up, 6);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(5, 31) == kHighlight; }));
  EXPECT_EQ(listLine(s, 5), lineOf(ten[3]));
  s.press(Key::Up);
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 5) == lineOf(ten[2]); }));
  EXPECT_EQ(listLine(s, 11), lineOf(ten[8]));
  EXPECT_EQ(routingRow(s, 21), padded("ROUTING 3"));
  expectHighlightOn(s, 5);
  // The list starts at index 2 here, so two presses bring it to the first record and the others
  // find nothing above.
  s.press(Key::Up, 4);  // back to the first record; one more Up does nothing
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 5) == lineOf(ten[0]); }));
  s.settle();
  EXPECT_EQ(listLine(s, 11), lineOf(ten[6]));
  EXPECT_EQ(routingRow(s, 21), padded("ROUTING 1"));
  leave(s, Key::End);
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(ten));
}

TEST(RoutebookE2e, ARoutingOf147CharactersShows78And69) {
  std::string routing;
  // Numbered words make a misplaced split visible. Each takes five characters, so thirty of them
  // give 150, which resize then cuts to 147.
  for (int i = 0; routing.size() < 147; ++i)
    routing.append("V").append(std::to_string(100 + i % 900)).append(" ");
  routing.resize(147);
  harness::Session s(optionsFor(fileOf({{"KSFO", "KLAX", routing}})));
  ASSERT_TRUE(listShows(s, "KSFO to KLAX"));
  EXPECT_EQ(routingRow(s, 21), routing.substr(0, 78));
  EXPECT_EQ(routingRow(s, 22), padded(routing.substr(78)));
  leave(s);
}

// The routing is empty where the last record goes: the highlight keeps its row, which then has no
// record under it.
struct DeleteCase {
  const char* what;
  std::size_t records;
  int downs;                      // before DEL
  std::vector<std::size_t> kept;  // the records left, in order (indices from 0)
  int blankRow;                   // the list row blanked; 12 when the list still fills the window
  std::string routing;            // shown after
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.what; }

class RoutebookDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(RoutebookDelete, TheFileLosesTheHighlightedRecordAndTheListFollows) {
  const DeleteCase& c = GetParam();
  const auto routes = numbered(c.records);
  harness::Session s(optionsFor(fileOf(routes)));
  ASSERT_TRUE(listShows(s, lineOf(routes[0])));
  // After six Downs the highlight is on row 11, and further presses scroll the list instead.
  const int row = 5 + std::min(c.downs, 6);
  s.press(Key::Down, c.downs);
  // Both conditions are needed: once the list scrolls, the highlight stays on row 11 and the
  // routing alone tells how many Downs have been handled.
  ASSERT_TRUE(s.waitUntil([&] {
    return s.attr(row, 31) == kHighlight &&
           routingRow(s, 21) == padded("ROUTING " + std::to_string(c.downs + 1));
  }));
  s.press(Key::Del);
  std::vector<SavedRoute> after;
  for (std::size_t i : c.kept) after.push_back(routes[i]);
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile(common::kSavedRouteFile) == fileOf(after); }));
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s, 21) == padded(c.routing); }))
      << s.displayText();
  if (c.blankRow <= 11) {
    EXPECT_EQ(listLine(s, c.blankRow), std::string(12, ' '));
  }
  expectHighlightOn(s, row);  // the highlight stays on its row
  // Each Down past the sixth has scrolled by one, and the delete leaves that position alone. After
  // nine Downs on ten records the top is 3, so rows 5 to 10 show the remaining indices 3 to 8 and
  // row 11 is blank.
  const std::size_t top = std::size_t(std::max(0, c.downs - 6));
  for (int r = 5; r < c.blankRow; ++r)
    EXPECT_EQ(listLine(s, r), lineOf(after[top + std::size_t(r - 5)])) << r;
  leave(s);
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(after));
}

// The scrolled cases differ in what follows the deleted record. After seven Downs record 8 is
// removed and record 9 moves up under the highlight, so the window stays full; after nine Downs
// nothing follows, so row 11 and the routing go blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutebookDelete,
    ::testing::Values(
        DeleteCase{"first of three", 3, 0, {1, 2}, 7, "ROUTING 2"},
        DeleteCase{"last of three", 3, 2, {0, 1}, 7, ""},
        DeleteCase{"middle of ten, scrolled", 10, 7, {0, 1, 2, 3, 4, 5, 6, 8, 9}, 12, "ROUTING 9"},
        DeleteCase{"last of ten, scrolled", 10, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 11, ""},
        DeleteCase{"the only one", 1, 0, {}, 5, "No saved routes"}),
    namedAsPrinted);

TEST(RoutebookE2e, DeleteOnTheBlankRowAfterTheLastWasDeletedDoesNothing) {
  harness::Session s(optionsFor(fileOf(kThree)));
  ASSERT_TRUE(listShows(s, "KSFO to KSFO"));
  s.press(Key::Down, 2);
  s.press(Key::Del);
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 7) == std::string(12, ' '); }));
  // The highlight is on row 7, index 2, while two records are left, so there is nothing to delete.
  s.press(Key::Del);
  s.press(Key::Down);  // no record follows: nothing
  s.settle();
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf({kThree[0], kThree[1]}));
  expectHighlightOn(s, 7);
  // The highlight can still leave the blank row upwards, onto the second record.
  s.press(Key::Up);
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s, 21) == padded("OAK V25 LAX"); }));
  leave(s);
}

TEST(RoutebookE2e, SortPutsKlaxBeforeKsfoAndGoesToTheFirstLine) {
  const std::vector<SavedRoute> routes = {
      {"KOAK", "KSFO", "A"}, {"KSEA", "KLAX", "B"}, {"KBOS", "KSFO", "C"}, {"KSFO", "KLAX", "D"},
      {"KPDX", "KBFL", "E"}, {"KSJC", "KLA", "F"},  {"KSMF", "KSEA", "G"}, {"KRNO", "KAAA", "H"}};
  harness::Session s(optionsFor(fileOf(routes)));
  ASSERT_TRUE(listShows(s, "KOAK to KSFO"));
  // Seven Downs scroll the list by one, so the sort has to reset both the scroll position and the
  // highlight to reach the first line.
  s.press(Key::Down, 7);
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s, 21) == padded("H"); }));
  s.press(Key::Ins);
  // Routes with equal destinations keep their file order: B before D for KLAX, A before C for
  // KSFO. KLA sorts before KLAX, being its prefix.
  const std::vector<SavedRoute> sorted = {routes[7], routes[4], routes[5], routes[1],
                                          routes[3], routes[6], routes[0], routes[2]};
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile(common::kSavedRouteFile) == fileOf(sorted); }));
  // The routing "H" was on screen before the sort too, because that route moves from last to
  // first, so the list line has to be checked with it.
  ASSERT_TRUE(s.waitUntil(
      [&] { return listLine(s, 5) == "KRNO to KAAA" && routingRow(s, 21) == padded("H"); }));
  for (int r = 5; r <= 11; ++r) EXPECT_EQ(listLine(s, r), lineOf(sorted[std::size_t(r - 5)])) << r;
  expectHighlightOn(s, 5);
  s.press(Key::Down);
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s, 21) == padded("E"); }));
  leave(s);
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(sorted));
}

TEST(RoutebookE2e, AShortTailIsIgnoredAndKeptThroughSortAndDelete) {
  // The explicit length of 17 keeps the embedded NULs and takes in the literal's closing NUL;
  // without it the string would end after "KBOS".
  const std::string tail = std::string("KBOS\0KJFK\0BOS V1", 17);
  const std::vector<SavedRoute> routes = {{"KOAK", "KSFO", "A"}, {"KSEA", "KLAX", "B"}};
  harness::Session s(optionsFor(fileOf(routes) + tail));
  ASSERT_TRUE(listShows(s, "KOAK to KSFO"));
  EXPECT_EQ(listLine(s, 7), std::string(12, ' '));
  s.press(Key::Ins);
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 5) == "KSEA to KLAX"; }));
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf({routes[1], routes[0]}) + tail);
  // The sort put the highlight on the first line, so this deletes KSEA to KLAX. The tail must then
  // follow directly after the one record left.
  s.press(Key::Del);
  ASSERT_TRUE(s.waitUntil([&] { return listLine(s, 5) == "KOAK to KSFO"; }));
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf({routes[0]}) + tail);
  leave(s);
}

TEST(RoutebookE2e, EscAndEndLeaveWithStatus0AndPutTheScreenBack) {
  for (Key key : {Key::Esc, Key::End}) {
    harness::Session s(optionsFor(fileOf(kThree)));
    ASSERT_TRUE(listShows(s, "KSFO to KSFO"));
    s.press(key);
    EXPECT_EQ(s.waitExit(), 0);
    // The route names must be gone, as leaving gives back the screen from before the editor.
    EXPECT_EQ(s.displayText().find("KSFO"), std::string::npos);
    EXPECT_FALSE(s.cursorHidden());
  }
}

TEST(RoutebookE2e, AnEmptyFileShowsNoSavedRoutesAndNoKeyChangesIt) {
  // The file exists with no bytes, which differs from a missing file: the editor opens normally
  // with an empty list.
  harness::Session s(optionsFor(""));
  ASSERT_TRUE(s.waitUntil([&] { return routingRow(s, 21) == padded("No saved routes"); }))
      << s.displayText();
  EXPECT_EQ(routingRow(s, 22), padded(""));
  for (int r = 5; r <= 11; ++r) EXPECT_EQ(listLine(s, r), std::string(12, ' '));
  for (Key key : {Key::Del, Key::Ins, Key::Down, Key::Up}) s.press(key);
  s.settle();
  EXPECT_EQ(routingRow(s, 21), padded("No saved routes"));
  leave(s);
  EXPECT_TRUE(s.fileExists(common::kSavedRouteFile));
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), "");
}

TEST(RoutebookE2e, AMissingFileIsSaidInABoxAndNotCreated) {
  harness::Session s(optionsFor("", false));
  ASSERT_TRUE(s.waitForDisplayText("No Route File Currently Exists")) << s.displayText();
  // Thirty characters centred on column 40 start at column 25, and the 21 of the line below start
  // at column 30.
  EXPECT_EQ(s.displayAt(14, 25, 30), "No Route File Currently Exists");
  EXPECT_EQ(s.displayAt(16, 30, 21), "Hit a key to continue");
  EXPECT_EQ(s.attr(14, 22), 52);
  EXPECT_EQ(s.attr(13, 21), 52);
  EXPECT_EQ(s.displayAt(13, 21, 1), "╔");
  // The program must stay until a key is pressed, so the notice can be read.
  EXPECT_TRUE(s.running());
  s.type(" ");
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_FALSE(s.fileExists(common::kSavedRouteFile));
  EXPECT_EQ(s.displayText().find("No Route File"), std::string::npos);
}

TEST(RoutebookE2e, WithoutATerminalItEndsWith255AndLeavesTheFile) {
  ScratchDir dir;
  ScratchDir::write(common::kSavedRouteFile, fileOf(kThree));
  // The last argument is the sequence terminals send for the Delete key; the unchanged file below
  // shows that it deleted nothing.
  const ProgramRun run = runProgram("routebook", {}, "\x1b[3~");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "routebook: needs a terminal to show its screen\n");
  EXPECT_EQ(ScratchDir::read(common::kSavedRouteFile), fileOf(kThree));
}

// Files written by other means: whatever the bytes, routebook shows them bounded, sorts
// and deletes whole records, and ends normally.
TEST(RoutebookE2e, DamagedFilesNeverCrashIt) {
  std::string nonText(170 * 3, '\0');
  // 37 is odd, so the values run through all 256 bytes before repeating, and the 510 bytes here
  // contain every one.
  for (std::size_t i = 0; i < nonText.size(); ++i) nonText[i] = char((i * 37 + 11) % 256);
  const std::string cases[] = {
      std::string(100, 'x'),              // a short record only
      std::string(170 * 2, 'A') + "KSF",  // no terminators, and a tail
      nonText,                            // every kind of byte
      std::string(170 * 9, '\xff'),
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    harness::Session s(optionsFor(bytes));
    // Waits for a key line, because the list's own text cannot be predicted from such bytes.
    ASSERT_TRUE(s.waitForDisplayText("ESC = Exit route editor")) << s.displayText();
    // Ins returns to the first line, Down and Del remove the second record, then Up and Del remove
    // the first. Files with two or more records therefore lose two, and a file with none loses
    // nothing.
    for (Key key : {Key::Down, Key::Down, Key::Ins, Key::Down, Key::Del, Key::Up, Key::Del})
      s.press(key);
    s.settle();
    EXPECT_TRUE(s.running());
    leave(s);
    const std::string after = s.readFile(common::kSavedRouteFile);
    const std::size_t records = bytes.size() / 170, tail = bytes.size() % 170;
    // Records are 170 bytes long. The nine-record file must end with seven, and the 343-byte one
    // has two records and a tail of 3, so just those 3 bytes remain.
    EXPECT_EQ(after.size(), (records >= 2 ? records - 2 : 0) * 170 + tail);
    EXPECT_EQ(after.substr(after.size() - tail), bytes.substr(bytes.size() - tail));
  }
}

TEST(RoutebookE2e, AFullDiskLeavesTheFileAndTheListAsTheyWereAndSaysSo) {
  const auto routes = numbered(3);
  // Not started yet, so that the full-disk setup is in place before the editor runs.
  harness::Session s({.program = "routebook",
                      .files = {{common::kSavedRouteFile, fileOf(routes)}},
                      .start = false});
  FullDisk disk(s.dir());
  s.start();
  ASSERT_TRUE(listShows(s, lineOf(routes[0])));
  // The room is taken away after the list has appeared, so the failure falls on the write that DEL
  // causes and not on the start.
  ASSERT_TRUE(disk.leaveRoom(0, s.pid()));
  s.press(Key::Del);
  const std::string message = "UNABLE TO WRITE myroutes.sav";
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, int(message.size())) == message; }))
      << s.displayText();
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(routes));
  EXPECT_EQ(listLine(s, 5), lineOf(routes[0]));
  EXPECT_EQ(routingRow(s, 21), padded("ROUTING 1"));
  // The sort cannot be written either, so the order and the highlight must stay as they were; the
  // Down after it then reaches the second record and clears the message row.
  s.press(Key::Ins);
  s.press(Key::Down);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, 80) == std::string(80, ' '); }));
  EXPECT_EQ(routingRow(s, 21), padded("ROUTING 2"));
  leave(s);
  EXPECT_EQ(s.readFile(common::kSavedRouteFile), fileOf(routes));
  // Failed writes must leave neither a partial copy nor a lock file beside the saved routes.
  std::set<std::string> expected = {common::kSavedRouteFile};
  EXPECT_EQ(disk.names(), expected);
}

}  // namespace
