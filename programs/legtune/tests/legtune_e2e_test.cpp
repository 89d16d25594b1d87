// legtune end to end on a pseudo-terminal with small work files: what the terminal shows,
// the help window, the messages on row 25, leaving with ESC twice and the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "legtune/row_layout.h"
#include "legtune/tests/plan_fixture.h"
#include "tests/harness/key_strokes.h"
#include "tests/harness/program_session.h"
#include "tests/support/case_names.h"

namespace fs = std::filesystem;
using harness::Key;
using plan_fixture::Point;

namespace {

// Runs the real program in a session of its own, with work files made from an EditorRun, and
// compares what the terminal shows with what the program leaves on disk. The program runs beside
// the test, so each step waits for the screen to show its effect before the next key is pressed or
// a file is read. listShown opens the editing tests, and leave ends those that go through the
// normal exit. The remaining cases end on an error message and status 255, or with the editor
// still running.
const fs::path kImage = fs::path(NAVSUITE_SCREENS_DIR) / "legtune.scd";

// The defaults describe a plain run with one fix not needed for navigation; a test names only the
// members it changes.
struct EditorRun {
  std::vector<Point> points = {{"N01"}, {"WESTY", '0'}, {"N02"}};
  std::vector<std::string> without{};  // work files left out
  std::string winds{};
  bool image = true;
};

// Names in without are erased last, so they win over the files put in above. Empty winds mean that
// there is no planwind.$$$ at the start.
harness::SessionOptions optionsFor(const EditorRun& run) {
  harness::SessionOptions options{.program = "legtune", .args = {"08500"}};
  options.files = {{"origdest.$$$", plan_fixture::endpointFile()},
                   {"route$$$.$$$", plan_fixture::routeFile(run.points)}};
  if (!run.winds.empty()) options.files["planwind.$$$"] = run.winds;
  for (const std::string& name : run.without) options.files.erase(name);
  if (run.image) options.copyFiles = {kImage};
  return options;
}

// Waits for the origin's ident and for the cursor on it, since the keys of the tests are counted
// from that place. The winds may still be on their way, so tests that depend on them wait for them
// as well.
bool listShown(harness::Session& s) {
  return s.waitUntil(
      [&] { return s.displayAt(4, 3, 4) == "KFIX" && s.cursorRow() == 4 && s.cursorCol() == 2; });
}

// ESC, the prompt, ESC again.
void leave(harness::Session& s) {
  // A failed ASSERT in here returns from this helper only; the calling test goes on to its own
  // checks.
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again if you really want to exit"));
  EXPECT_EQ(s.displayAt(25, 1, 40), "Hit ESC again if you really want to exit");
  s.press(Key::Esc);
}

TEST(LegtuneE2e, TheFixNotNeededShowsLightCyanAndF2TakesItOutOfTheRoute) {
  harness::Session s(optionsFor({}));
  ASSERT_TRUE(listShown(s)) << s.screen().text();
  ASSERT_TRUE(s.waitForText("WESTY"));
  // The attribute and the terminal's colour number differ because red and blue swap their bits:
  // light cyan is 8 + 2 + 1 = 11 as an attribute and 8 + 2 + 4 = 14 in ANSI. Yellow is the
  // reverse, 14 and 11.
  EXPECT_EQ(s.attr(6, 3), 11);
  EXPECT_EQ(s.screen().cell(6, 3).fg, 14);  // light cyan, as ANSI numbers it
  EXPECT_EQ(s.attr(5, 3), 14);
  EXPECT_EQ(s.screen().cell(5, 3).fg, 11);  // yellow
  s.press(Key::F2);
  // N02 moving up to row 6 shows that F2 has been dealt with; read earlier, the route could still
  // be the old one.
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(6, 3, 3) == "N02"; }));
  EXPECT_EQ(s.readFile("route$$$.$$$"), plan_fixture::routeFile({{"N01"}, {"N02"}}));
  leave(s);
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(s.readFile("planwind.$$$"), "KFIX   0  -1\r\nN01   0  -1\r\nN02   0  -1\r\n");
  EXPECT_EQ(s.displayText().find("KFIX"), std::string::npos);  // the screen cleared
}

// Each heading of row 2 is centred over the cells its rows fill; the wind's direction is
// headed as magnetic, as it is typed and flown.
TEST(LegtuneE2e, TheHeadingsStandOverTheirColumnsAndTheDirectionIsMagnetic) {
  harness::Session s(optionsFor({.winds = "KFIX 270  15\r\n"}));
  ASSERT_TRUE(listShown(s)) << s.screen().text();
  // The wind is awaited apart from the ident, as it is read again at the end of the test.
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(4, 54, 3) == "270"; })) << s.screen().text();
  const std::string headings = s.displayAt(2, 1, 80);
  using namespace legtune::row_layout;
  const struct {
    std::string heading;
    common::work_layout::Column cells;
  } columns[] = {{"Latitude", latitude},
                 {"Longitude", longitude},
                 {"Wind Dir (M)", windDirection},
                 {"Velocity", windVelocity}};
  for (const auto& c : columns) {
    const std::size_t at = headings.find(c.heading);
    ASSERT_NE(at, std::string::npos) << c.heading << " in \"" << headings << '"';
    // The heading's middle, in half columns, falls on the field's cells.
    const int first = static_cast<int>(at) + 1, last = first + int(c.heading.size()) - 1;
    // first + last is twice the heading's middle, which keeps half columns in whole numbers. For a
    // direction in columns 54 to 56 the sum must lie in 108 to 112: a heading of 12 characters
    // starting at 49 ends at 60 and gives 109, while one starting at 48 gives 107 and fails.
    EXPECT_GE(first + last, 2 * screenColumn(c.cells.start)) << c.heading;
    EXPECT_LE(first + last, 2 * screenColumn(c.cells.last())) << c.heading;
  }
  EXPECT_EQ(s.displayAt(4, screenColumn(windVelocity.start), 3), " 15");
}

TEST(LegtuneE2e, ATypedWindIsInheritedByTheLaterPoints) {
  harness::Session s(optionsFor({.points = plan_fixture::navaids(4)}));
  ASSERT_TRUE(listShown(s));
  // Two lines below the origin is N02, on row 6.
  s.press(Key::Down, 2);
  s.press(Key::Right);
  s.type("230 25");
  // The 17 columns from 54 take in both fields: three cells of direction, 11 blanks and three
  // cells of velocity, the first of them the typed blank.
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(6, 54, 17) == "230            25"; }));
  leave(s);
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(s.readFile("planwind.$$$"),
            "KFIX   0  -1\r\nN01   0  -1\r\nN02 230  25\r\nN03 230  -1\r\nN04 230  -1\r\n");
}

// A wind typed over one the list shows, at the origin (every point starts at 250/29).
struct TypedOver {
  const char* name;
  std::vector<harness::Stroke> keys;  // from the origin's ident
  const char* direction;              // the origin's wind cells afterwards
  const char* velocity;
  const char* saved;  // the origin's line of "planwind.$$$"
};

void PrintTo(const TypedOver& c, std::ostream* os) { *os << c.name; }

class LegtuneTypedOver : public ::testing::TestWithParam<TypedOver> {};

// The first digit typed in a field just arrived at replaces the old value, while moving within the
// field or erasing first turns typing into an edit of it. Each case shows one way of arriving.
TEST_P(LegtuneTypedOver, ReplacesOrEditsTheOldWind) {
  const TypedOver& c = GetParam();
  harness::Session s(
      optionsFor({.points = plan_fixture::navaids(1), .winds = "KFIX 250  29\r\nN01 250  29\r\n"}));
  ASSERT_TRUE(listShown(s));
  // The old wind has to be on the screen before the keys are struck, or there would be nothing to
  // type over.
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(4, 68, 3) == " 29"; }));
  harness::strike(s, c.keys);
  ASSERT_TRUE(s.waitUntil([&] {
    return s.displayAt(4, 54, 3) == c.direction && s.displayAt(4, 68, 3) == c.velocity;
  })) << s.displayRow(4);
  leave(s);
  EXPECT_EQ(s.waitExit(), 0);
  // N01 has a wind of its own, so its line stays the same whatever is typed at the origin.
  EXPECT_EQ(s.readFile("planwind.$$$"), std::string(c.saved) + "\r\nN01 250  29\r\n");
}

// Over " 29" a plain "15" gives "15 ", but two Rights and "5" change only the third cell, giving "
// 25". Backspace from the third cell blanks the second, and "1" then makes " 19". Left enters the
// direction from behind, yet the first digit still starts the field anew, giving "9  ". An ignored
// letter does not count as the first key, so the 7 after it replaces the whole direction.
INSTANTIATE_TEST_SUITE_P(
    Keys, LegtuneTypedOver,
    ::testing::Values(TypedOver{"DirectionAndVelocity",
                                {Key::Right, "270", "15", Key::Enter},
                                "270",
                                "15 ",
                                "KFIX 270  15"},
                      TypedOver{"VelocityAloneByTheArrows",
                                {Key::Right, Key::Right, Key::Right, Key::Right, "8", Key::Enter},
                                "250",
                                "8  ",
                                "KFIX 250   8"},
                      TypedOver{"ADirectionArrivedAtByLeftStartsOnItsFirstCell",
                                {Key::Right, "250", Key::Left, "9", Key::Enter},
                                "9  ",
                                " 29",
                                "KFIX   9  29"},
                      TypedOver{"ABlankFirstTypesOverInPlace",
                                {Key::Right, "270", " 15"},
                                "270",
                                " 15",
                                "KFIX 270  15"},
                      TypedOver{"RightWithinTheVelocityEditsTheOldOne",
                                {Key::Right, "250", Key::Right, Key::Right, "5"},
                                "250",
                                " 25",
                                "KFIX 250  25"},
                      TypedOver{"BackspaceEditsTheOldOne",
                                {Key::Right, "250", Key::Right, Key::Right, Key::Backspace, "1"},
                                "250",
                                " 19",
                                "KFIX 250  19"},
                      TypedOver{"ALetterLeavesItToTheFirstDigit",
                                {Key::Right, "x7", Key::Enter},
                                "7  ",
                                " 29",
                                "KFIX   7  29"}),
    namedAsPrinted);

TEST(LegtuneE2e, AnInvalidWindIsSaidOnRow25UntilAKey) {
  harness::Session s(optionsFor({.points = plan_fixture::navaids(2)}));
  ASSERT_TRUE(listShown(s));
  s.press(Key::Down);
  s.press(Key::Right);
  // The direction 090 is in range; it is the velocity, one above the limit of 200, that makes the
  // wind invalid.
  s.type("090201");
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Wind for N01 waypoint invalid  Hit any key to return"));
  const std::string message = "Wind for N01 waypoint invalid  Hit any key to return";
  EXPECT_EQ(s.displayAt(25, 1, static_cast<int>(message.size())), message);
  s.type("x");
  // The message is gone once all 80 columns of the row are blank; the program is then back at
  // editing, with the route untouched.
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, 80) == std::string(80, ' '); }));
  EXPECT_TRUE(s.running());
  EXPECT_EQ(s.readFile("route$$$.$$$"), plan_fixture::routeFile(plan_fixture::navaids(2)));
}

// F2 checks every row first: with an invalid wind it says so and leaves the list, the
// winds typed after it, the files and the cursor as they were.
TEST(LegtuneE2e, F2WithAnInvalidWindChangesNothing) {
  const std::vector<Point> points = {{"N01"}, {"WESTY", '0'}, {"N02"}, {"N03"}};
  harness::Session s(optionsFor({.points = points, .winds = "KFIX   0  -1\r\n"}));
  ASSERT_TRUE(listShown(s));
  // N02, on row 7, gets a good wind first. It exists on the screen only, so it would be lost if F2
  // loaded the list again in spite of the invalid row above it.
  s.press(Key::Down, 3);
  s.press(Key::Right);
  s.type("230 25");
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(7, 54, 17) == "230            25"; }));
  s.press(Key::Home);
  s.press(Key::Down);
  s.press(Key::Right);
  s.type("090201");
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(5, 54, 17) == "090           201"; }))
      << s.screen().text();
  // The picture is taken once the output has come to rest, so that a late cell cannot make the
  // comparison below fail.
  s.settle();
  const std::string list = s.displayText();
  const int row = s.cursorRow(), col = s.cursorCol();

  s.press(Key::F2);
  const std::string message = "Wind for N01 waypoint invalid  Hit any key to return";
  ASSERT_TRUE(s.waitForText(message)) << s.screen().text();
  s.type("x");
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, 80) == std::string(80, ' '); }));
  s.settle();
  // The whole display is compared, which covers both typed winds as well as the row the message
  // stood on.
  EXPECT_EQ(s.displayText(), list);
  EXPECT_EQ(s.cursorRow(), row);
  EXPECT_EQ(s.cursorCol(), col);
  EXPECT_EQ(s.readFile("route$$$.$$$"), plan_fixture::routeFile(points));
  EXPECT_EQ(s.readFile("planwind.$$$"), "KFIX   0  -1\r\n");
  EXPECT_TRUE(s.running());
}

TEST(LegtuneE2e, AnotherKeyAtTheExitPromptGoesOnEditing) {
  harness::Session s(optionsFor({}));
  ASSERT_TRUE(listShown(s));
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again"));
  s.type("n");
  // The prompt is exactly 40 characters long, so 40 blanks mean that it is gone.
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, 40) == std::string(40, ' '); }));
  EXPECT_TRUE(s.running());
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorCol(), 2);
}

TEST(LegtuneE2e, F1ShowsTheHelpUntilAKeyThenTheListAgain) {
  harness::Session s(optionsFor({}));
  ASSERT_TRUE(listShown(s));
  // The cursor is moved off its starting place so that its return to row 5 shows it was put back
  // and not set anew.
  s.press(Key::Down);
  s.settle();
  const std::string before = s.displayText();
  s.press(Key::F1);
  ASSERT_TRUE(s.waitForText("ESC = Exit Edit/Winds Aloft Module"));
  // The two corners fix the window's frame: rows 3 to 23 and columns 19 to 61.
  EXPECT_EQ(s.displayAt(3, 19, 1), "╔");
  EXPECT_EQ(s.displayAt(23, 61, 1), "╝");
  // 48 is hexadecimal 30, black on cyan; it is checked on the frame and again in the middle of the
  // window.
  EXPECT_EQ(s.attr(3, 19), 48);
  EXPECT_EQ(s.attr(12, 40), 48);
  EXPECT_EQ(s.displayAt(5, 21, 35), " ESC = Exit Edit/Winds Aloft Module");
  EXPECT_EQ(s.displayAt(13, 21, 33), " INS = Auto winds aloft insertion");
  EXPECT_EQ(s.displayAt(17, 21, 36), "Note: Wind Direction (magnetic) must");
  EXPECT_EQ(s.displayAt(21, 21, 37), "      until other values are entered.");
  EXPECT_TRUE(s.cursorHidden());
  s.type(" ");
  // The cursor is hidden as long as the help stands, so its return tells that the key was taken;
  // settle then lets the rest of the list arrive.
  ASSERT_TRUE(s.waitUntil([&] { return !s.cursorHidden(); }));
  s.settle();
  EXPECT_EQ(s.displayText(), before);
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 2);
}

struct FileError {
  const char* name;
  EditorRun run;
  const char* message;
};

void PrintTo(const FileError& error, std::ostream* os) { *os << error.name; }

class LegtuneFileErrors : public ::testing::TestWithParam<FileError> {};

// These runs end by themselves, without a key: the list is never reached, so listShown is not
// called.
TEST_P(LegtuneFileErrors, AreSaidAndEndWithStatus255) {
  harness::Session s(optionsFor(GetParam().run));
  const std::string message = GetParam().message;
  ASSERT_TRUE(s.waitForText(message)) << s.screen().text();
  EXPECT_EQ(s.waitExit(), 255);
}

// Each case takes away one file and leaves the others in place, so the message can only be about
// that one.
INSTANTIATE_TEST_SUITE_P(
    Files, LegtuneFileErrors,
    ::testing::Values(
        FileError{"NoImage", {.image = false}, "Unable to open legtune.scd"},
        FileError{"NoEndpoints", {.without = {"origdest.$$$"}}, "Unable to open origdest.$$$"},
        FileError{"NoRoute", {.without = {"route$$$.$$$"}}, "Unable to open route$$$.$$$"}),
    namedAsPrinted);

TEST(LegtuneE2e, TheEndpointAndRouteMessagesStandOnRow25) {
  harness::Session s(optionsFor({.without = {"route$$$.$$$"}}));
  ASSERT_TRUE(s.waitForText("Unable to open route$$$.$$$"));
  // The message is 27 characters long and must begin in column 1.
  EXPECT_EQ(s.displayAt(25, 1, 27), "Unable to open route$$$.$$$");
}

struct BlockedWrite {
  const char* name;
  const char* file;  // a directory stands in its way
  const char* message;
};

void PrintTo(const BlockedWrite& blocked, std::ostream* os) { *os << blocked.name; }

class LegtuneBlockedWrites : public ::testing::TestWithParam<BlockedWrite> {};

TEST_P(LegtuneBlockedWrites, EndWithStatus255AndLeaveTheRoute) {
  harness::Session s(optionsFor({}));
  ASSERT_TRUE(listShown(s));
  // A directory that is not empty can neither be opened for writing nor be replaced by a file. It
  // is made only after the list is shown, so that the loading is not disturbed.
  fs::create_directories(s.dir() / GetParam().file / "kept");
  // One ESC is enough: the files are written before the exit prompt would appear, and a failed
  // write ends the program.
  s.press(Key::Esc);
  const std::string message = GetParam().message;
  ASSERT_TRUE(s.waitForText(message)) << s.screen().text();
  EXPECT_EQ(s.displayAt(25, 1, static_cast<int>(message.size())), message);
  EXPECT_EQ(s.waitExit(), 255);
  // optionsFor({}) wrote the default points, so the route must still hold just these.
  EXPECT_EQ(s.readFile("route$$$.$$$"), plan_fixture::routeFile(EditorRun{}.points));
}

INSTANTIATE_TEST_SUITE_P(Files, LegtuneBlockedWrites,
                         ::testing::Values(BlockedWrite{"Winds", "planwind.$$$",
                                                        "UNABLE TO WRITE planwind.$$$"},
                                           BlockedWrite{"TemporaryRoute", "tmproute.$$$",
                                                        "UNABLE TO WRITE tmproute.$$$"}),
                         namedAsPrinted);

// INS with the plan's departure time: outside the forecast's FOR USE hours row 25 says so and
// the winds are filled all the same; inside them, or with no departure time, row 25 stays
// blank. The exit prompt then stands alone on row 25.
TEST(LegtuneE2e, InsSaysWhenTheDepartureLiesOutsideTheForecastsHours) {
  // Both levels carry 270 degrees and 20 knots, so the cruise altitude of 8500 feet between them
  // gives that same wind.
  const std::string log =
      "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n"
      "\r\n"
      "FEET  FIXS\r\n"
      " 6000 2720+05\r\n"
      " 9000 2720+01\r\n"
      "==\r\n";
  // 2100 is the end of the window and already outside it. "!" is no time, so that run behaves like
  // the one with no departure argument.
  struct Case {
    std::vector<std::string> args;
    std::string row25;
  } cases[] = {
      {{"08500", "0300"}, "Departure 0300Z is outside the forecast's FOR USE 1400-2100Z window"},
      {{"08500", "21:00"}, "Departure 2100Z is outside the forecast's FOR USE 1400-2100Z window"},
      {{"08500", "1430"}, ""},
      {{"08500", "!"}, ""},
      {{"08500"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    harness::SessionOptions options = optionsFor({.points = plan_fixture::navaids(2)});
    options.args = c.args;
    options.files["briefer.afp"] = log;
    // The -15 at the end of the station's line is added to the direction: 270 - 15 = 255.
    options.files["windalft.loc"] = "FIXS 38 30.00 121  0.00 -15\r\n";
    harness::Session s(options);
    ASSERT_TRUE(listShown(s));
    s.press(Key::Ins);
    const std::string wind = "255" + std::string(12, ' ') + "20";  // columns 54 to 70
    ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(4, 54, 17) == wind; })) << s.screen().text();
    s.settle();
    // The note is padded to the full 80 columns, so leftovers after it would show; an empty note
    // demands a blank row.
    EXPECT_EQ(s.displayAt(25, 1, 80), c.row25 + std::string(80 - c.row25.size(), ' '));
    EXPECT_EQ(s.readFile("planwind.$$$"), "KFIX 255  20\r\nN01 255  20\r\nN02 255  20\r\n");
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorCol(), 2);
    s.press(Key::Esc);
    const std::string prompt = "Hit ESC again if you really want to exit";
    ASSERT_TRUE(s.waitForText(prompt));
    // The note is 67 characters long and the prompt 40, so the 40 blanks after the prompt prove
    // that the note's end was cleared too.
    EXPECT_EQ(s.displayAt(25, 1, 80), prompt + std::string(40, ' '));
    s.press(Key::Esc);
    EXPECT_EQ(s.waitExit(), 0);
  }
}

// Without waypoints the origin is the only counted row, so the destination stands on row 5 and the
// winds file gets a single line.
TEST(LegtuneE2e, ADirectFlightListsTheDestinationRightAfterTheOrigin) {
  harness::Session s(optionsFor({.points = {}}));
  ASSERT_TRUE(listShown(s));
  EXPECT_EQ(s.displayAt(5, 3, 18), "KSAC       AIRPORT");
  EXPECT_EQ(s.displayAt(6, 1, 80), std::string(80, ' '));
  leave(s);
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(s.readFile("planwind.$$$"), "KFIX   0  -1\r\n");
  // Saving an empty route must succeed and leave an empty file.
  EXPECT_EQ(s.readFile("route$$$.$$$"), "");
}

}  // namespace
