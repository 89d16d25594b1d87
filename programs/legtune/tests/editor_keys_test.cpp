// The editor in process on a memory-only display: the list as loaded, the cursor among the
// fields, scrolling, DEL, F2 and ESC, and the work files that leaving writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legtune/editor_state.h"
#include "legtune/key_table.h"
#include "legtune/list_file.h"
#include "legtune/tests/plan_fixture.h"
#include "platform/base/pc_keys.h"
#include "screen/cursor.h"
#include "screen/tests/screen_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/feet_layout_log.h"
#include "tests/support/scratch_dir.h"

using screen::GetCursorState;

namespace key = platform::key;
using legtune::editor;
using legtune::EditorState;
using legtune::handleKey;
using legtune::KeyOutcome;
using legtune::loadList;
using plan_fixture::firstWords;
using plan_fixture::Point;

namespace {

// Drives the editor without a terminal: work files are written to a scratch directory, the list is
// loaded from them, and key words go straight to handleKey. Results are read back from the
// screen's cells, from the shared editor() state and from the files the editor writes. The state
// outlives a test, so SetUp must reset it before a list is loaded. A key that a prompt is to read
// has to be queued before the key that raises the prompt.
class Editor : public ScreenTest {
 protected:
  // The image holds two bytes a cell, the character and then its attribute, hence the step of 2.
  // It is filled after the reset, which would otherwise wipe it out.
  void SetUp() override {
    ScreenTest::SetUp();
    editor() = EditorState{};
    for (size_t i = 0; i < editor().image.size(); i += 2) {
      editor().image[i] = ' ';
      editor().image[i + 1] = 14;  // the list window's blank, as the image has it
    }
  }

  // Empty winds leave planwind.$$$ unwritten, so the list then loads with no saved winds. The
  // files must be in place before loadList reads them.
  void load(const std::vector<Point>& points, const std::string& winds = "") {
    ScratchDir::write("origdest.$$$", plan_fixture::endpointFile());
    ScratchDir::write("route$$$.$$$", plan_fixture::routeFile(points));
    if (!winds.empty()) ScratchDir::write("planwind.$$$", winds);
    loadList(true);
  }

  // Returns the outcome of the last key only; the outcomes of the keys before it are dropped.
  static KeyOutcome keys(std::initializer_list<uint16_t> words) {
    KeyOutcome outcome = KeyOutcome::Edit;
    for (uint16_t word : words) outcome = handleKey(word);
    return outcome;
  }
  // The cast to uint8_t keeps a character above 127 from turning into a negative key value.
  static void typeText(const std::string& text) {
    for (char c : text) handleKey(key::ofChar(static_cast<uint8_t>(c)));
  }
  // ESC, and ESC again at the prompt.
  static KeyOutcome leave() {
    // The second ESC is queued first because the one handleKey call both raises the prompt and
    // reads the answer to it.
    platform::pushKeyWord(key::kEsc);
    return handleKey(key::kEsc);
  }
  // A window line's text as the screen shows it, without trailing blanks.
  static std::string line(int k) {
    std::string t = text(4 + k, 3, 77);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  // A line without a blank is returned whole, and an empty line gives an empty ident.
  static std::string ident(int k) {
    const std::string t = line(k);
    return t.substr(0, t.find(' '));
  }
  // The wind fields of a window line: direction and velocity cells.
  static std::string wind(int k) { return text(4 + k, 54, 3) + "/" + text(4 + k, 68, 3); }

  // As a member it is there before SetUp runs and lasts until the test is over, so the static
  // reads and writes of ScratchDir have a directory throughout.
  ScratchDir dir;
};

TEST_F(Editor, ListsTheOriginTheWaypointsAndTheDestinationInTheirColours) {
  load({{"N01"}, {"WESTY", '0'}, {"AB"}, {"X"}, {"CROSS"}});
  EXPECT_EQ(line(0), "KFIX       AIRPORT    38.5000    121.5000");
  EXPECT_EQ(line(1).substr(0, 22), "N01        VORTAC     ");
  EXPECT_EQ(line(2).substr(0, 22), "WESTY      INTX-RP    ");
  EXPECT_EQ(line(3).substr(0, 17), "AB         VORTAC");  // navaids of 1 and 2 characters
  EXPECT_EQ(line(4).substr(0, 17), "X          VORTAC");
  EXPECT_EQ(ident(5), "CROSS");
  EXPECT_EQ(line(6), "KSAC       AIRPORT    38.5125    121.4933");  // right after the last waypoint
  EXPECT_EQ(line(7), "");
  for (int k : {0, 1, 3, 5, 6}) EXPECT_EQ(attr(4 + k, 3), 14) << k;
  EXPECT_EQ(attr(6, 3), 11);  // not needed for navigation: light cyan
  // The origin and five waypoints make 6; the destination is shown but not counted.
  EXPECT_EQ(editor().rowCount, 6);
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  // The ident field's cell is column 2, one to the left of the ident's text in column 3.
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, 2);
}

struct ListLength {
  int waypoints;
  bool destinationOnLastLine;
};

void PrintTo(const ListLength& c, std::ostream* os) { *os << c.waypoints << " waypoints"; }

class ListLengths : public Editor, public ::testing::WithParamInterface<ListLength> {};

TEST_P(ListLengths, TheDestinationFollowsInTheWindowOrIsReachedByPgDn) {
  const ListLength& length = GetParam();
  load(plan_fixture::navaids(length.waypoints));
  const int rowCount = length.waypoints + 1;
  EXPECT_EQ(ident(19) == "KSAC", length.destinationOnLastLine);
  const auto start = screen();
  // Down to the end: each PgDn one row; the destination alone on the first line ends it.
  for (int i = 0; i < rowCount; ++i) keys({key::kPgDn});
  // Row rowCount is the destination's own, one past the last counted row, and it is as far as the
  // window scrolls.
  EXPECT_EQ(editor().topRow, rowCount);
  EXPECT_EQ(ident(0), "KSAC");
  EXPECT_EQ(line(1), "");
  const auto atEnd = screen();
  keys({key::kPgDn});  // no further
  EXPECT_TRUE(changedCells(atEnd, screen()).empty());
  // As many PgUps as PgDns must give back the first picture cell for cell, attributes included.
  for (int i = 0; i < rowCount; ++i) keys({key::kPgUp});
  EXPECT_TRUE(changedCells(start, screen()).empty());
  keys({key::kPgUp});  // no further
  EXPECT_TRUE(changedCells(start, screen()).empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ListLengths,
                         ::testing::Values(ListLength{3, false}, ListLength{18, true},
                                           ListLength{19, false}, ListLength{40, false}),
                         namedAsPrinted);

TEST_F(Editor, ReachesTheDestinationAfterTwentyRowsWithPgDn) {
  load(plan_fixture::navaids(25));
  for (int i = 0; i < 7; ++i) keys({key::kPgDn});
  EXPECT_EQ(ident(0), "N07");
  EXPECT_EQ(ident(18), "N25");
  EXPECT_EQ(ident(19), "KSAC");
}

TEST_F(Editor, WindsTypedOnLinesScrolledOutOfTheWindowAreSaved) {
  load(plan_fixture::navaids(29));
  keys({key::kRight});
  typeText("270015");  // the origin
  for (int i = 0; i < 25; ++i) keys({key::kPgDn});
  keys({key::kHome, key::kRight});
  typeText("090050");  // N25, on the first line
  for (int i = 0; i < 25; ++i) keys({key::kPgUp});
  EXPECT_EQ(wind(0), "270/015");
  keys({key::kEnd, key::kRight});
  typeText("180  9");  // N19 on the last line
  ASSERT_EQ(leave(), KeyOutcome::Leave);

  // Splits the file at each CR LF; a last piece without one would be left out, and the count below
  // would then show it.
  const std::vector<std::string> lines = [] {
    std::vector<std::string> all;
    std::string file = ScratchDir::read("planwind.$$$");
    for (size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
      all.push_back(file.substr(at, end - at));
    return all;
  }();
  // One line for the origin and one for each of the 29 waypoints; the destination gets none.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], "KFIX 270  15");
  // A row without a wind of its own carries the direction in effect and velocity -1: 270 from the
  // origin down to N18, 180 from N19 to N24, and 90 after N25.
  EXPECT_EQ(lines[18], "N18 270  -1");
  EXPECT_EQ(lines[19], "N19 180   9");
  EXPECT_EQ(lines[24], "N24 180  -1");
  EXPECT_EQ(lines[25], "N25  90  50");
  EXPECT_EQ(lines[29], "N29  90  -1");
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"), plan_fixture::routeFile(plan_fixture::navaids(29)));
}

// PgDn brings another row under the cursor: what is typed next is that row's new wind,
// not an edit of its old one ("5" on the second cell of " 29" would be 59).
TEST_F(Editor, AfterAScrollTheFirstDigitReplacesTheWindOfTheRowUnderTheCursor) {
  std::string winds = "KFIX 250  29\r\n";
  for (const Point& p : plan_fixture::navaids(25)) winds += p.ident + " 250  29\r\n";
  load(plan_fixture::navaids(25), winds);
  // The first Right enters the direction, two more cross its cells and the fourth reaches the
  // velocity.
  keys({key::kRight, key::kRight, key::kRight, key::kRight});
  typeText("1");  // the origin's velocity, the cursor on its second cell
  keys({key::kPgDn});
  typeText("5");
  EXPECT_EQ(ident(0), "N01");
  // The blanks after the 5 show that the whole old velocity went, not just the cell under the
  // cursor.
  EXPECT_EQ(wind(0), "250/5  ");
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  const std::string saved = ScratchDir::read("planwind.$$$");
  EXPECT_TRUE(saved.starts_with("KFIX 250   1\r\nN01 250   5\r\nN02 250  29\r\n")) << saved;
}

TEST_F(Editor, TheLongestRouteKeepsEveryWaypointAndItsDestination) {
  const auto points = plan_fixture::navaids(common::kMaxWaypoints);
  load(points);
  EXPECT_EQ(editor().rowCount, common::kMaxWaypoints + 1);
  for (int i = 0; i < editor().rowCount - 1; ++i) keys({key::kPgDn});
  EXPECT_EQ(ident(0), "O49");
  EXPECT_EQ(ident(1), "KSAC");
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"), plan_fixture::routeFile(points));
  EXPECT_EQ(firstWords(ScratchDir::read("planwind.$$$")).size(), size_t(common::kMaxWaypoints + 1));
}

TEST_F(Editor, DelOnTheOriginTheDestinationBelowTheListOrInAWindFieldDoesNothing) {
  load(plan_fixture::navaids(3));  // the destination on line 4
  const auto start = screen();
  for (int field : {0, 12, 15, 3 * 19, 4, 5}) {
    editor().field = field;
    keys({key::kDel});
    EXPECT_EQ(editor().rowCount, 4) << field;
    EXPECT_TRUE(changedCells(start, screen()).empty()) << field;
  }
}

TEST_F(Editor, DelTakesTheWaypointOutAndTheRowsBelowMoveUp) {
  load(plan_fixture::navaids(25));
  keys({key::kDown, key::kDown, key::kDel});  // N02
  EXPECT_EQ(ident(2), "N03");
  EXPECT_EQ(ident(19), "N20");  // the last line refilled with the next row
  EXPECT_EQ(ident(18), "N19");
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, 6);  // the cursor keeps its place
  for (int i = 0; i < 6; ++i) keys({key::kPgDn});
  EXPECT_EQ(ident(18), "N25");
  EXPECT_EQ(ident(19), "KSAC");
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  std::string expected = plan_fixture::routeFile(plan_fixture::navaids(25));  // less its N02 line
  const size_t n02 = expected.find("N02 ");
  // The + 1 takes the line's own '\n' out as well, so that no empty line stays behind.
  expected.erase(n02, expected.find('\n', n02) + 1 - n02);
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"), expected);
  const auto winds = firstWords(ScratchDir::read("planwind.$$$"));
  ASSERT_EQ(winds.size(), 25u);
  EXPECT_EQ(winds[2], "N03");
}

TEST_F(Editor, DelOnTheFirstLineOfAScrolledWindowKeepsLinesAndRowsTogether) {
  load(plan_fixture::navaids(25));
  for (int i = 0; i < 3; ++i) keys({key::kPgDn});
  keys({key::kDown, key::kRight});
  typeText("045010");             // N04, on line 1
  keys({key::kHome, key::kDel});  // N03
  EXPECT_EQ(ident(0), "N04");
  EXPECT_EQ(wind(0), "045/010");
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  const std::string winds = ScratchDir::read("planwind.$$$");
  // N03 has no line any more, and N05 inherits the 45 degrees typed for N04.
  EXPECT_NE(winds.find("N02   0  -1\r\nN04  45  10\r\nN05  45  -1\r\n"), std::string::npos)
      << winds;
  EXPECT_EQ(firstWords(ScratchDir::read("route$$$.$$$"))[2], "N04");
}

TEST_F(Editor, InsFillsTheWindsOfTheListAsEditedAndADeletedWaypointStaysDeleted) {
  // One forecast station near every point: 270 degrees, 20 knots plus the level's index.
  ScratchDir::write("briefer.afp", feetLayoutLog({"SAC"}, [](size_t, size_t level) {
                      return FeetGroup{27, int(20 + level)};
                    }));
  // The 15 at the end of the station's line is added to the forecast's direction: 270 + 15 = 285.
  ScratchDir::write("windalft.loc", "SAC 38 30.0 121 0.0  15\r\n");
  // Must be set before INS, which picks the forecast level by it. The expected 22 knots are 20
  // plus index 2.
  editor().cruiseAltitude = 9000;
  load({{"N01"}, {"N02"}, {"WESTY", '0'}, {"N03"}, {"N04"}});
  keys({key::kDown, key::kDown, key::kDel});  // N02
  keys({key::kDown, key::kRight});
  typeText("100010");  // N03, replaced by the forecast
  keys({key::kIns});
  const std::vector<std::string> listed = {"KFIX", "N01", "WESTY", "N03", "N04", "KSAC"};
  for (size_t k = 0; k < listed.size(); ++k) {
    EXPECT_EQ(ident(int(k)), listed[k]) << k;
    // The last entry is the destination, whose wind fields INS leaves blank.
    EXPECT_EQ(wind(int(k)), k + 1 < listed.size() ? "285/ 22" : "   /   ") << k;  // 270 + 15
  }
  EXPECT_EQ(attr(6, 3), 11);  // WESTY keeps its colour
  EXPECT_EQ(editor().rowCount, 5);
  // INS writes the winds at once, before the editor is left.
  const std::string filled = ScratchDir::read("planwind.$$$");
  EXPECT_EQ(filled,
            "KFIX 285  22\r\nN01 285  22\r\nWESTY 285  22\r\nN03 285  22\r\nN04 285  22\r\n");
  // The route is rewritten on leaving only, and then as without INS.
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"),
            plan_fixture::routeFile({{"N01"}, {"N02"}, {"WESTY", '0'}, {"N03"}, {"N04"}}));
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"),
            plan_fixture::routeFile({{"N01"}, {"WESTY", '0'}, {"N03"}, {"N04"}}));
  // Leaving saves the winds from the screen again and must come to the same lines.
  EXPECT_EQ(ScratchDir::read("planwind.$$$"), filled);
}

// F2 saves the winds, takes out the rows marked '0' and shows the list anew. The typed 020 comes
// back as " 20" because it has been through the file.
TEST_F(Editor, F2DropsTheFixesNotNeededForNavigationFromTheListAndTheRoute) {
  load({{"N01"}, {"WESTY", '0'}, {"CROSS"}, {"STRAI", '0'}, {"N02"}});
  keys({key::kDown, key::kRight});
  typeText("100020");  // N01
  keys({key::kRight});
  typeText("200030");  // WESTY, to be dropped
  keys({key::f(2)});
  EXPECT_EQ(ident(1), "N01");
  EXPECT_EQ(wind(1), "100/ 20");  // saved, then shown again
  EXPECT_EQ(ident(2), "CROSS");
  EXPECT_EQ(ident(3), "N02");
  EXPECT_EQ(ident(4), "KSAC");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(attr(4 + k, 3), 14) << k;
  // The route is already rewritten here, before the editor is left.
  EXPECT_EQ(firstWords(ScratchDir::read("route$$$.$$$")),
            (std::vector<std::string>{"N01", "CROSS", "N02"}));
  // CROSS inherits 100 from N01, not the 200 typed for WESTY, as that wind went with its row.
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  EXPECT_EQ(ScratchDir::read("planwind.$$$"),
            "KFIX   0  -1\r\nN01 100  20\r\nCROSS 100  -1\r\nN02 100  -1\r\n");
}

// 361 is one above the highest direction. Saving stops at that row, so the winds file holds only
// the rows before it, and neither the exit prompt nor the rewriting of the route is reached.
TEST_F(Editor, AnInvalidWindKeepsTheRouteAndEditingGoesOn) {
  load(plan_fixture::navaids(3));
  keys({key::kDown, key::kDown, key::kRight});
  typeText("361010");                       // N02
  platform::pushKeyWord(key::ofChar('x'));  // "Hit any key to return"
  EXPECT_EQ(keys({key::kEsc}), KeyOutcome::Edit);
  EXPECT_EQ(text(25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(ScratchDir::read("planwind.$$$"), "KFIX   0  -1\r\nN01   0  -1\r\n");
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"), plan_fixture::routeFile(plan_fixture::navaids(3)));
  EXPECT_EQ(wind(2), "361/010");  // still on the screen, to be put right
  // The sixth digit had moved the cursor on to N03's ident, so Up and Right lead back to N02's
  // direction. Only that is retyped; the velocity 010 stays and is saved as 10.
  keys({key::kUp, key::kRight});
  typeText("360");
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  EXPECT_EQ(ScratchDir::read("planwind.$$$"),
            "KFIX   0  -1\r\nN01   0  -1\r\nN02 360  10\r\nN03 360  -1\r\n");
}

TEST_F(Editor, AnyOtherKeyAtTheExitPromptGoesBackToEditing) {
  load(plan_fixture::navaids(1));
  platform::pushKeyWord(key::ofChar('n'));
  EXPECT_EQ(keys({key::kEsc}), KeyOutcome::Edit);
  EXPECT_EQ(text(25, 1, 80), std::string(80, ' '));
  // The winds are written before the prompt asks, so they are on disk even though the editor was
  // not left.
  EXPECT_EQ(ScratchDir::read("planwind.$$$"), "KFIX   0  -1\r\nN01   0  -1\r\n");
}

TEST_F(Editor, WhatIsTypedOnTheDestinationOrBelowTheListIsNotSaved) {
  load(plan_fixture::navaids(2));  // the destination on line 3
  for (int k : {3, 5}) {
    // Placing the field directly stands for moving there; Right then goes from the ident to the
    // direction.
    editor().field = 3 * k;
    keys({key::kRight});
    typeText("090040");
  }
  // The digits do appear on the destination's line; they are merely not written out.
  EXPECT_EQ(wind(3), "090/040");
  ASSERT_EQ(leave(), KeyOutcome::Leave);
  EXPECT_EQ(ScratchDir::read("planwind.$$$"), "KFIX   0  -1\r\nN01   0  -1\r\nN02   0  -1\r\n");
}

// A waypoint takes the first saved line that has its ident and a velocity. N02 has two such lines
// and gets 300/25, while the -1 of N01 counts as no wind.
TEST_F(Editor, WindsOfAnEarlierSaveAreShownByIdent) {
  load({{"N01"}, {"N02"}, {"WESTY", '0'}},
       "KFIX 270  15\r\nN01   0  -1\r\nN02 300  25\r\nN02 100  10\r\nWESTY  50   5\r\n");
  EXPECT_EQ(wind(0), "270/ 15");
  EXPECT_EQ(wind(1), "   /   ");  // no velocity: no wind
  EXPECT_EQ(wind(2), "300/ 25");  // the first with a velocity
  EXPECT_EQ(wind(3), " 50/  5");
}

// The origin is not searched for by ident: its line comes second here, so its fields stay blank,
// while N01 is found on the first line.
TEST_F(Editor, TheOriginsWindComesFromTheFirstLineOnly) {
  load({{"N01"}}, "N01  10  10\r\nKFIX 270  15\r\n");
  EXPECT_EQ(wind(0), "   /   ");
  EXPECT_EQ(wind(1), " 10/ 10");
}

struct CursorCase {
  const char* name;
  std::vector<uint16_t> keys;
  int row, col;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public Editor, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoves, LandOnTheirCell) {
  load(plan_fixture::navaids(3));
  for (uint16_t word : GetParam().keys) handleKey(word);
  int row, col, start, end;
  GetCursorState(row, col, start, end);
  EXPECT_EQ(row, GetParam().row);
  EXPECT_EQ(col, GetParam().col);
}

// The 20 lines of three fields are numbered 0 to 59, and both ends wrap. Field 59 is the last
// line's velocity, whose last cell is column 70 of row 23. End lands on field 57, so three Enters
// go over 58 and 59 to 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMoves,
    ::testing::Values(
        CursorCase{"UpWrapsToTheLastLine", {key::kUp}, 23, 2},
        CursorCase{"DownWrapsToTheFirstLine", {key::kEnd, key::kDown}, 4, 2},
        CursorCase{"LeftFromField0IsTheLastCellOf59", {key::kLeft}, 23, 70},
        CursorCase{"RightFromTheLastCellOf59IsField0", {key::kLeft, key::kRight}, 4, 2},
        CursorCase{"RightIntoTheDirection", {key::kRight}, 4, 54},
        CursorCase{
            "RightAcrossTheDirection", {key::kRight, key::kRight, key::kRight, key::kRight}, 4, 68},
        CursorCase{"LeftFromTheDirectionIsTheIdent", {key::kRight, key::kLeft}, 4, 2},
        CursorCase{"LeftFromTheVelocityIsTheDirectionsLastCell",
                   {key::kRight, key::kRight, key::kRight, key::kRight, key::kLeft},
                   4,
                   56},
        CursorCase{"EndIsTheLastLinesIdent", {key::kEnd}, 23, 2},
        CursorCase{"HomeIsField0", {key::kDown, key::kRight, key::kHome}, 4, 2},
        CursorCase{"EnterFrom59WrapsTo0", {key::kEnd, key::kEnter, key::kEnter, key::kEnter}, 4, 2},
        CursorCase{"ACharacterInTheIdentFieldMovesOn", {key::ofChar('Q')}, 4, 54},
        CursorCase{"ALetterInAWindFieldIsIgnored", {key::kRight, key::ofChar('a')}, 4, 54},
        CursorCase{"TheThirdDigitMovesToTheNextField",
                   {key::kRight, key::ofChar('1'), key::ofChar('2'), key::ofChar('3')},
                   4,
                   68},
        CursorCase{"BackspaceOnTheFirstCellStays", {key::kRight, key::kBackspace}, 4, 54}),
    namedAsPrinted);

TEST_F(Editor, TypingWritesDigitsAndBlanksOnlyAndBackspaceErases) {
  load(plan_fixture::navaids(1));
  keys({key::kRight});
  typeText("1x2");
  EXPECT_EQ(wind(0), "12 /   ");
  keys({key::kBackspace});
  EXPECT_EQ(wind(0), "1  /   ");
  // The blank fills the second cell and the 5 the third, which moves the cursor on to the
  // velocity. Backspace there does not reach back into the direction, so the 5 stays.
  typeText(" 5");
  keys({key::kBackspace});  // on the velocity's first cell: nothing
  typeText("3");
  EXPECT_EQ(wind(0), "1 5/3  ");
  EXPECT_EQ(ident(0), "KFIX");
}

}  // namespace
