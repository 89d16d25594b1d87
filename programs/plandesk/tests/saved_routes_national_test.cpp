// F9 and F10 on the national data: the exact records of "myroutes.sav", the question before
// a replace, a routing of 147 characters there and back, and the recall list with its keys,
// scrolling and mouse.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plandesk/tests/national_form.h"
#include "plandesk/tests/national_run_dir.h"
#include "tests/harness/program_session.h"
#include "tests/harness/term_keys.h"
#include "tests/support/full_disk.h"

using harness::Key;
using national::expectScreen;
using national::National;
using national::RunDir;
using national::Screen;
using national::screenCells;
using national::startPlan;

namespace {

constexpr int kListAttr = 52, kHighlightAttr = 79;

// A record as the file holds it: 170 bytes, zero-filled after each text.
std::string record(const std::string& origin, const std::string& destination,
                   const std::string& routing) {
  std::string bytes(170, '\0');
  bytes.replace(0, origin.size(), origin);
  bytes.replace(5, destination.size(), destination);
  bytes.replace(10, routing.size(), routing);
  return bytes;
}

// Types a new routing over both routing fields (blanks after it), the cursor then on field 4.
void typeRouting(harness::Session& s, const std::string& routing) {
  s.press(Key::Home);
  s.press(Key::Tab, 2);
  s.type(routing + std::string(147 - routing.size(), ' '));
}

std::string shownRouting(const harness::Session& s) {
  return s.displayAt(18, 10, 70) + s.displayAt(19, 3, 77);
}

// F9 through its closing box; the box's first line as shown.
std::string saveWithF9(harness::Session& s) {
  s.press(Key::F9);
  EXPECT_TRUE(s.waitForText("Hit a key to continue")) << s.screen().text();
  const std::string line = s.displayAt(14, 22, 37);
  s.press(Key::Space);
  EXPECT_TRUE(
      s.waitUntil([&] { return s.screen().text().find("Hit a key") == std::string::npos; }));
  s.settle();
  return line;
}

TEST_F(National, SaveWritesTheRecordAndReplacesItOnlyWhenAsked) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  typeRouting(s, "SFO V23 LAX");
  EXPECT_EQ(saveWithF9(s), "     KSFO to KLAX route saved.       ");
  const std::string first = record("KSFO", "KLAX", "SFO V23 LAX");
  EXPECT_EQ(s.readFile("myroutes.sav"), first);
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 10);

  s.press(Key::Home);
  s.type("KLAXKSFO");
  EXPECT_EQ(saveWithF9(s), "     KLAX to KSFO route saved.       ");
  const std::string second = record("KLAX", "KSFO", "SFO V23 LAX");
  EXPECT_EQ(s.readFile("myroutes.sav"), first + second);

  // The same pair again: Escape at the question leaves file and screen as they were.
  s.press(Key::Home);
  s.type("KSFOKLAX");
  typeRouting(s, "SFO  V25 LAX");
  s.alt('z');
  s.settle();
  const Screen form = screenCells(s);
  s.press(Key::F9);
  ASSERT_TRUE(s.waitForText("KSFO to KLAX routing exists")) << s.screen().text();
  EXPECT_EQ(s.displayAt(16, 22, 37), "Hit any key to replace or ESC to quit");
  s.press(Key::Esc);
  ASSERT_TRUE(
      s.waitUntil([&] { return s.screen().text().find("routing exists") == std::string::npos; }));
  s.settle();
  expectScreen(s, form);
  EXPECT_EQ(s.readFile("myroutes.sav"), first + second);

  // Any other key replaces the record in its place, inner blanks as on the form.
  s.press(Key::F9);
  ASSERT_TRUE(s.waitForText("KSFO to KLAX routing exists")) << s.screen().text();
  s.type("y");
  ASSERT_TRUE(s.waitForText("KSFO to KLAX route saved.")) << s.screen().text();
  s.press(Key::Space);
  s.settle();
  EXPECT_EQ(s.readFile("myroutes.sav"), record("KSFO", "KLAX", "SFO  V25 LAX") + second);
  expectScreen(s, form);
}

TEST_F(National, ARoutingOf147CharactersIsSavedAndRecalledWhole) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  std::string routing;
  while (routing.size() < 147) routing += "ABCDE ";
  routing.resize(147);  // ends in "ABC", the last cell of routing2
  typeRouting(s, routing);
  saveWithF9(s);
  EXPECT_EQ(s.readFile("myroutes.sav"), record("KSFO", "KLAX", routing));

  typeRouting(s, "");
  s.press(Key::F10);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(9, 32, 12) == "KSFO to KLAX"; }))
      << s.screen().text();
  s.press(Key::Enter);
  ASSERT_TRUE(s.waitUntil([&] { return shownRouting(s) == routing; })) << s.screen().text();
  EXPECT_EQ(s.displayAt(18, 10, 70), routing.substr(0, 70));
  EXPECT_EQ(s.displayAt(19, 3, 77), routing.substr(70));
}

// Ten saved pairs of airports the look-ups know.
const std::vector<std::pair<std::string, std::string>> kTenPairs = {
    {"KSFO", "KLAX"}, {"KLAX", "KSAN"}, {"KSAN", "KPHX"}, {"KPHX", "KDEN"}, {"KDEN", "KORD"},
    {"KORD", "KBOS"}, {"KBOS", "KJFK"}, {"KJFK", "KATL"}, {"KATL", "KDFW"}, {"KDFW", "KSEA"}};

std::string tenRecords() {
  std::string bytes;
  for (size_t i = 0; i < kTenPairs.size(); ++i)
    bytes += record(kTenPairs[i].first, kTenPairs[i].second,
                    std::string("R").append(std::to_string(i + 1)).append(" V1"));
  return bytes;
}

std::string listed(const std::pair<std::string, std::string>& pair) {
  return pair.first + " to " + pair.second;
}

class RecallList : public National {
 protected:
  void SetUp() override {
    National::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    run_ = std::make_unique<RunDir>();
    session_ = std::make_unique<harness::Session>(
        harness::SessionOptions{.program = "plandesk",
                                .files = {{"myroutes.sav", tenRecords()}},
                                .copyFiles = run_->files()});
    startPlan(s(), "KSFO", "KLAX");
    form_ = screenCells(s());
    s().press(Key::F10);
    ASSERT_TRUE(s().waitUntil([&] { return s().displayAt(9, 32, 12) == listed(kTenPairs[0]); }))
        << s().screen().text();
    s().settle();
  }
  harness::Session& s() { return *session_; }

  // The seven rows show the pairs from the first, the highlight on one of them.
  void expectList(size_t first, int highlightRow) {
    for (int row = 9; row <= 15; ++row) {
      EXPECT_EQ(s().displayAt(row, 32, 12), listed(kTenPairs[first + size_t(row - 9)]))
          << "row " << row;
      EXPECT_EQ(s().attr(row, 40), row == highlightRow ? kHighlightAttr : kListAttr)
          << "row " << row;
    }
  }
  // The list closed and the form shows the pair with its routing.
  void expectChosen(size_t i) {
    const std::string routing = std::string("R").append(std::to_string(i + 1)).append(" V1 ");
    ASSERT_TRUE(s().waitUntil([&] {
      return shownRouting(s()).substr(0, routing.size()) == routing;
    })) << s().screen().text();
    s().settle();
    EXPECT_EQ(s().displayAt(10, 10, 4), kTenPairs[i].first);
    EXPECT_EQ(s().displayAt(10, 49, 4), kTenPairs[i].second);
    EXPECT_EQ(s().screen().text().find(" to K"), std::string::npos) << s().screen().text();
  }

  std::unique_ptr<RunDir> run_;  // made once the national data is known to be there
  std::unique_ptr<harness::Session> session_;
  Screen form_;
};

TEST_F(RecallList, ShowsSevenOfTenAndScrollsWithUpAndDown) {
  expectList(0, 9);
  EXPECT_EQ(s().ch(8, 30), 201);  // the double frame
  EXPECT_EQ(s().attr(8, 30), 49);
  const int bells = s().screen().bells();
  s().press(Key::Up);  // the first record: a beep, nothing moves
  ASSERT_TRUE(s().waitUntil([&] { return s().screen().bells() == bells + 1; }));
  expectList(0, 9);

  s().press(Key::Down, 6);
  s().settle();
  expectList(0, 15);
  s().press(Key::Down);  // past row 15 the window scrolls: record 8 on row 15
  s().settle();
  expectList(1, 15);
  s().press(Key::Down, 2);
  s().settle();
  expectList(3, 15);
  s().press(Key::Down);  // no record after the tenth
  ASSERT_TRUE(s().waitUntil([&] { return s().screen().bells() == bells + 2; }));
  expectList(3, 15);
  s().press(Key::Up, 7);  // back up past row 9 scrolls the other way
  s().settle();
  expectList(2, 9);

  s().press(Key::Enter);
  expectChosen(2);
}

TEST_F(RecallList, EnterChoosesAndTheRouteThenNeedsVerifying) {
  s().press(Key::Down, 3);
  s().press(Key::Enter);
  expectChosen(3);
  EXPECT_EQ(s().cursorRow(), 10);
  EXPECT_EQ(s().cursorCol(), 10);
  s().press(Key::F4);
  EXPECT_TRUE(s().waitForText("DATA Changed! Run Verify (F2)")) << s().screen().text();
}

TEST_F(RecallList, ADoubleClickChooses) {
  s().sendBytes(harness::TermKeys::click(11, 40) + harness::TermKeys::click(11, 40));
  expectChosen(2);
}

TEST_F(RecallList, ClicksFarApartOnlyMoveTheHighlight) {
  s().click(12, 40);
  s().settle(400);  // well over four ticks
  s().click(12, 40);
  s().settle(400);
  expectList(0, 12);
  s().click(9, 50);  // the scroll bar's up arrow: Up
  s().settle(400);
  expectList(0, 11);
  s().click(15, 50);  // the down arrow: Down, twice
  s().settle(400);
  s().click(15, 50);
  s().settle(400);
  expectList(0, 13);
}

TEST_F(RecallList, EscapeEndAndTheRightButtonCancel) {
  s().press(Key::Down, 2);
  s().press(Key::Esc);
  ASSERT_TRUE(s().waitUntil([&] { return s().displayAt(9, 32, 4) != "KSFO"; }))
      << s().screen().text();
  s().settle();
  expectScreen(s(), form_);
  for (const std::string& cancel :
       {s().keys().bytes(Key::End), harness::TermKeys::click(12, 40, 1)}) {
    s().press(Key::F10);
    ASSERT_TRUE(s().waitUntil([&] { return s().displayAt(9, 32, 12) == listed(kTenPairs[0]); }));
    s().sendBytes(cancel);
    ASSERT_TRUE(s().waitUntil([&] { return s().displayAt(9, 32, 4) != "KSFO"; }))
        << s().screen().text();
    s().settle();
    expectScreen(s(), form_);
  }
}

// A save that cannot be written names the write's error and leaves the file as it was, with
// nothing beside it.
TEST_F(National, ASaveOnAFullDiskShowsTheErrorAndKeepsTheFile) {
  RunDir run;
  const std::string before = record("KLAX", "KSFO", "LAX V23 SFO");
  harness::Session s({.program = "plandesk",
                      .files = {{"myroutes.sav", before}},
                      .copyFiles = run.files(),
                      .start = false});
  FullDisk disk(s.dir());
  s.start();
  startPlan(s, "KSFO", "KLAX");
  typeRouting(s, "SFO V23 LAX");
  const std::set<std::string> names = disk.names();
  ASSERT_TRUE(disk.leaveRoom(0, s.pid()));
  s.press(Key::F9);
  const std::string error = "SAVE File error " + std::to_string(disk.mounted() ? ENOSPC : EFBIG);
  ASSERT_TRUE(s.waitForText(error)) << s.screen().text();
  EXPECT_EQ(s.displayAt(16, 30, 21), "Hit a key to continue");
  EXPECT_EQ(s.readFile("myroutes.sav"), before);
  EXPECT_EQ(disk.names(), names);
  s.press(Key::Space);
  ASSERT_TRUE(
      s.waitUntil([&] { return s.screen().text().find("SAVE File") == std::string::npos; }));
}

// A file written by other means: a record without terminators, one of bytes that are no
// text, and a short tail. The list shows what the slots hold; a save keeps every byte.
TEST_F(National, ADamagedFileIsListedAndKeptByteForByte) {
  RunDir run;
  std::string unterminated(170, 'A');
  std::string binary = record("K\x01\xFF", "\x1b[2J", "\x07\x1b]0;x\x07");
  const std::string tail(50, '\x7f');
  const std::string before = unterminated + binary + tail;
  harness::Session s(
      {.program = "plandesk", .files = {{"myroutes.sav", before}}, .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  s.press(Key::F10);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(9, 32, 12) == "AAAA to AAAA"; }))
      << s.screen().text();
  EXPECT_EQ(s.ch(10, 33), 0x01);
  EXPECT_EQ(s.ch(10, 40), 0x1b);
  EXPECT_EQ(s.displayAt(11, 32, 12), std::string(12, ' '));  // the tail is no record
  s.press(Key::Enter);  // an ident the look-ups do not know is marked
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(10, 10) == 207; })) << s.screen().text();
  EXPECT_TRUE(s.running());

  s.press(Key::Home);
  s.type("KSFOKLAX");
  typeRouting(s, "SFO V23 LAX");
  saveWithF9(s);
  EXPECT_EQ(s.readFile("myroutes.sav"),
            unterminated + binary + record("KSFO", "KLAX", "SFO V23 LAX") + tail);
  EXPECT_TRUE(s.running());
}

// Two records leave five rows of the list without one: a double click there chooses nothing
// and the list stays; closed, it gives the typed pair back with its colours.
TEST_F(National, ADoubleClickOnARowWithoutARecordLeavesTheForm) {
  RunDir run;
  const std::string two = record("KOAK", "KSMF", "R1 V1") + record("KSJC", "KFAT", "R2 V1");
  harness::Session s(
      {.program = "plandesk", .files = {{"myroutes.sav", two}}, .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  const Screen form = screenCells(s);
  s.press(Key::F10);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(9, 32, 12) == "KOAK to KSMF"; }))
      << s.screen().text();
  s.settle();
  s.sendBytes(harness::TermKeys::click(13, 40) + harness::TermKeys::click(13, 40));
  s.settle(400);
  EXPECT_EQ(s.displayAt(9, 32, 12), "KOAK to KSMF");  // still open
  EXPECT_EQ(s.attr(9, 40), kHighlightAttr);
  EXPECT_EQ(s.attr(13, 40), kListAttr);
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(9, 32, 4) != "KOAK"; })) << s.screen().text();
  s.settle();
  expectScreen(s, form);
}

TEST_F(National, RecallWithoutAFileSaysSo) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  const Screen form = screenCells(s);
  s.press(Key::F10);
  ASSERT_TRUE(s.waitForText("No Route File Currently Exists")) << s.screen().text();
  EXPECT_EQ(s.displayAt(16, 30, 21), "Hit a key to continue");
  s.press(Key::Space);
  ASSERT_TRUE(
      s.waitUntil([&] { return s.screen().text().find("No Route File") == std::string::npos; }));
  s.settle();
  expectScreen(s, form);
  EXPECT_FALSE(s.fileExists("myroutes.sav"));
}

}  // namespace
