// F6 on the national data: the plan turned round in the form, twice back, continued on
// routing2, and flown backwards by the verification that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "plandesk/tests/national_form.h"
#include "plandesk/tests/national_run_dir.h"
#include "tests/harness/program_session.h"

using harness::Key;
using national::expectScreen;
using national::National;
using national::RunDir;
using national::Screen;
using national::screenCells;
using national::startPlan;

namespace {

std::string padded(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

void typeRouting(harness::Session& s, const std::string& routing) {
  s.press(Key::Home);
  s.press(Key::Tab, 2);
  s.type(padded(routing, 147));
}

// F6, and its summary shown for the new origin.
void reverse(harness::Session& s, const std::string& newOrigin) {
  s.press(Key::F6);
  ASSERT_TRUE(s.waitUntil([&] {
    return s.displayAt(10, 10, 4) == newOrigin && s.attr(10, 10) == 0x0E;
  })) << s.screen().text();
  s.settle();
}

TEST_F(National, ReversalSwapsTheIdentsAndTurnsTheWordsRoundTwiceBack) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  typeRouting(s, "SFO   V23 LAX");
  reverse(s, "KLAX");
  EXPECT_EQ(s.displayAt(10, 49, 4), "KSFO");
  EXPECT_EQ(s.displayAt(11, 9, 16), "LOS ANGELES INTL");  // the summary of the new pair
  EXPECT_EQ(s.displayAt(18, 10, 70), padded("LAX V23 SFO", 70));
  EXPECT_EQ(s.displayAt(19, 3, 77), std::string(77, ' '));
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 10);
  reverse(s, "KSFO");
  EXPECT_EQ(s.displayAt(10, 49, 4), "KLAX");
  EXPECT_EQ(s.displayAt(18, 10, 70), padded("SFO V23 LAX", 70));  // single blanks now
}

TEST_F(National, AReversedRoutingThatPassesRouting1ContinuesOnRouting2) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  // Twenty-one words of five letters: seventeen more than routing1 holds reversed.
  std::vector<std::string> words;
  for (char c = 'A'; c <= 'U'; ++c) words.push_back(std::string(5, c));
  std::string routing;
  for (const std::string& w : words) routing += (routing.empty() ? "" : " ") + w;
  typeRouting(s, routing);
  reverse(s, "KLAX");
  // Each word takes 6 cells; the 12th would start in column 76 and end past it.
  std::string line1, line2;
  for (size_t i = 0; i < words.size(); ++i)
    (i < 11 ? line1 : line2) += words[words.size() - 1 - i] + " ";
  EXPECT_EQ(s.displayAt(18, 10, 70), padded(line1, 70));
  EXPECT_EQ(s.displayAt(19, 3, 77), padded(line2, 77));
}

// Reversed, 36 words "ABC" and a last "AB" need one cell more than the two fields hold.
TEST_F(National, AReversedRoutingThatDoesNotFitLeavesTheFormAsItWas) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  std::string routing = "AB";
  for (int i = 0; i < 36; ++i) routing += " ABC";
  typeRouting(s, routing);
  s.press(Key::Home);
  s.settle();
  const Screen form = screenCells(s);
  s.press(Key::F6);
  const std::string message = "The reversed routing does not fit in the routing fields";
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, int(message.size())) == message; }))
      << s.screen().text();
  s.press(Key::Space);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, int(message.size())) != message; }))
      << s.screen().text();
  s.settle();
  expectScreen(s, form);
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 10);
}

std::vector<std::string> routeIdents(const std::string& route) {
  std::vector<std::string> idents;
  std::istringstream lines(route);
  for (std::string line; std::getline(lines, line);)
    idents.push_back(line.substr(0, line.find(' ')));
  return idents;
}

// F2 through routegen and out of the waypoint editor; the route file it wrote.
std::string verify(harness::Session& s) {
  s.press(Key::F2);
  EXPECT_TRUE(s.waitUntil([&] { return s.displayAt(4, 3, 1) != " " && s.cursorRow() == 4; }, 20000))
      << s.screen().text();
  s.press(Key::Esc);
  EXPECT_TRUE(s.waitForText("Hit ESC again if you really want to exit")) << s.screen().text();
  s.press(Key::Esc);
  EXPECT_TRUE(s.waitForText("F2 Verify")) << s.screen().text();
  s.settle();
  return s.readFile("route$$$.$$$");
}

TEST_F(National, AReversedPlanNeedsVerifyingAndFliesTheSameFixesBackwards) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KLAX", "KSAC");
  typeRouting(s, "LAX V23 SAC");
  s.press(Key::Home);
  s.press(Key::Tab, 6);
  s.type("085");  // F2 flies the editor at the altitude
  const std::vector<std::string> there = routeIdents(verify(s));
  ASSERT_GT(there.size(), 10u);
  EXPECT_EQ(there.front(), "LAX");

  reverse(s, "KSAC");
  s.press(Key::F4);
  ASSERT_TRUE(s.waitForText("DATA Changed! Run Verify (F2)")) << s.screen().text();
  s.press(Key::Space);
  s.settle();

  std::vector<std::string> back = routeIdents(verify(s));
  std::reverse(back.begin(), back.end());
  EXPECT_EQ(back, there);
}

}  // namespace
