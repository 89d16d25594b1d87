// The display platform end to end: screen-probe on a pseudo-terminal, read through its
// display memory and through a terminal emulator.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <vector>

#include "platform/base/pc_keys.h"
#include "tests/harness/program_session.h"
#include "tests/support/case_names.h"
#include "tests/support/run_program.h"

namespace {

using harness::Key;
using harness::Session;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string hex(uint16_t w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%04X", w);
  return buf;
}

class Probe : public ::testing::Test {
 protected:
  void start(harness::SessionOptions options = {}) {
    options.program = "screen-probe";
    s = std::make_unique<Session>(std::move(options));
    ASSERT_TRUE(s->waitForText("key none"));
  }
  std::unique_ptr<Session> s;
};

TEST_F(Probe, FrameInDisplayMemoryAndOnTheTerminal) {
  start();
  EXPECT_EQ(s->ch(1, 1), 201);
  EXPECT_EQ(s->attr(1, 1), 0x1E);
  EXPECT_EQ(s->displayAt(1, 1, 3), "╔══");
  EXPECT_EQ(s->screen().cell(1, 1).text, "╔");
  EXPECT_EQ(s->screen().cell(1, 2).text, "═");
  EXPECT_EQ(s->screen().cell(10, 60).text, "╝");
  EXPECT_EQ(s->screen().cell(1, 1).fg, 11);  // yellow: bright ANSI yellow
  EXPECT_EQ(s->screen().cell(1, 1).bg, 4);   // blue
  EXPECT_EQ(s->screen().cell(20, 1).fg, 7);  // attribute 7 below
  EXPECT_EQ(s->screen().cell(20, 1).bg, 0);
  EXPECT_EQ(s->screen().cursorRow(), 9);
  EXPECT_EQ(s->screen().cursorCol(), 4);
  EXPECT_EQ(s->screen().mouseMode(), 2);  // press, release and drag reports while it runs
}

// Every key the suite reads, as each kind of terminal sends it.
class ProbeKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(ProbeKeys, ArriveAsKeyboardWords) {
  Session s({.program = "screen-probe", .term = GetParam()});
  ASSERT_TRUE(s.waitForText("key none"));
  const Key keys[] = {Key::F1,      Key::F2,        Key::F3,        Key::F4,         Key::F5,
                      Key::F6,      Key::F7,        Key::F8,        Key::F9,         Key::F10,
                      Key::Up,      Key::Down,      Key::Left,      Key::Right,      Key::Home,
                      Key::End,     Key::PgUp,      Key::PgDn,      Key::Ins,        Key::Del,
                      Key::ShiftUp, Key::ShiftDown, Key::ShiftLeft, Key::ShiftRight, Key::Enter,
                      Key::Tab,     Key::ShiftTab,  Key::Backspace, Key::Space};
  std::vector<std::string> want;
  for (Key k : keys) {
    s.press(k);
    want.push_back(hex(harness::keyWord(k)));
  }
  s.type("xZ1/");
  for (uint16_t w : {0x2D78, 0x2C5A, 0x0231, 0x352F}) want.push_back(hex(w));
  for (char letter : {'z', 's', 'd'}) {
    s.alt(letter);
    want.push_back(hex(platform::key::alt(uint8_t(letter))));
  }
  ASSERT_TRUE(s.waitUntil([&] { return lines(s.readFile("keys.log")).size() == want.size(); }))
      << s.readFile("keys.log");
  EXPECT_EQ(lines(s.readFile("keys.log")), want);
  s.press(Key::Esc);  // a lone Esc ends the probe
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(lines(s.readFile("keys.log")).back(), "0x011B");
}

INSTANTIATE_TEST_SUITE_P(Terms, ProbeKeys,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux"),
                         namedBy([](const char* term) { return term; }));

TEST_F(Probe, ChildWritesIntoTheSameScreenWithoutAClear) {
  start();
  size_t mark = s->outputMark();
  s->type("c");
  ASSERT_TRUE(s->waitForText("child was here"));
  EXPECT_TRUE(s->screen().contains("screen-probe"));  // the parent's frame stays
  EXPECT_EQ(s->ch(12, 10), 218);
  EXPECT_EQ(s->attr(12, 10), 0x4F);
  // The child's standard output shows while it runs, through the same console.
  EXPECT_TRUE(s->waitForText("child printed"));
  s->type("z");
  ASSERT_TRUE(s->waitForText("child status 5"));
  EXPECT_TRUE(s->screen().contains("child key 0x2C7A"));
  std::string since = s->outputSince(mark);
  EXPECT_EQ(since.find("\x1b[2J"), std::string::npos) << "cleared when the child came or went";
  EXPECT_LT(since.size(), 1200u) << "repainted rather than updated";
  s->type("q");
  EXPECT_EQ(s->waitExit(), 0);
}

TEST_F(Probe, StandardOutputGoesThroughTheConsole) {
  start();
  s->type("p");
  ASSERT_TRUE(s->waitForText("printed on stdout"));
  EXPECT_EQ(s->displayAt(9, 4, 17), "printed on stdout") << s->displayText();
  EXPECT_EQ(s->screenAt(9, 4, 17), "printed on stdout");
}

TEST_F(Probe, RedirectedOutputOfAChildStaysRedirected) {
  start();
  s->type("r");
  ASSERT_TRUE(s->waitForText("child was here"));
  s->type("z");
  ASSERT_TRUE(s->waitForText("child status 5"));
  EXPECT_EQ(s->readFile("child.out"), "child printed\n");
  EXPECT_FALSE(s->screen().contains("child printed"));
}

TEST_F(Probe, CursorHiddenAndShownFromTheShape) {
  start();
  s->type("h");
  ASSERT_TRUE(s->waitUntil([&] { return !s->screen().cursorVisible(); }));
  EXPECT_TRUE(s->cursorHidden());
  s->type("s");
  ASSERT_TRUE(s->waitUntil([&] { return s->screen().cursorVisible(); }));
  EXPECT_EQ(s->screen().cursorRow(), s->cursorRow());
  EXPECT_EQ(s->screen().cursorCol(), s->cursorCol());
}

TEST_F(Probe, MouseClickInDriverUnits) {
  start();
  s->click(5, 11);
  ASSERT_TRUE(s->waitForText("presses 1 at 80,32 releases 1")) << s->screen().text();
  EXPECT_TRUE(s->screen().contains("buttons 0"));
  EXPECT_EQ(s->memory().mouse.log[0].releaseX, 80);
  s->sendBytes(harness::TermKeys::mousePress(7, 3, 1));
  ASSERT_TRUE(s->waitForText("buttons 2"));
}

TEST_F(Probe, BellRingsTheTerminal) {
  start();
  s->type("b");
  ASSERT_TRUE(s->waitUntil([&] { return s->screen().bells() == 1; }));
}

TEST_F(Probe, SmallTerminalShowsANoticeAndTheScreenComesBack) {
  start();
  s->resize(20, 70);
  ASSERT_TRUE(s->waitForText("at least 80 x 25")) << s->screen().text();
  EXPECT_TRUE(s->waitForText("this one is 70 x 20"));
  s->resize(25, 80);
  ASSERT_TRUE(s->waitForText("screen-probe"));
  s->settle();
  EXPECT_EQ(s->screen().cell(1, 1).text, "╔");
  EXPECT_FALSE(s->screen().contains("at least 80 x 25"));
}

// How many times the program asked the terminal to become rows x cols.
size_t resizeRequests(const Session& s, const char* rowsAndCols) {
  const std::string request = std::string("\x1b[8;") + rowsAndCols + "t";
  size_t count = 0;
  for (size_t at = s.output().find(request); at != std::string::npos;
       at = s.output().find(request, at + 1))
    ++count;
  return count;
}

TEST(SmallTerminal, AskedToGrowItShowsTheScreenAndShrinksBackAtTheEnd) {
  Session s({.program = "screen-probe", .rows = 24});
  // The pty does not take the request itself: the test grows it as a terminal that does.
  ASSERT_TRUE(s.waitUntil([&] { return resizeRequests(s, "25;80") == 1; }));
  s.resize(25, 80);
  ASSERT_TRUE(s.waitForText("key none")) << s.screen().text();
  EXPECT_EQ(s.screen().cell(1, 1).text, "╔");
  EXPECT_EQ(s.output().find("at least 80 x 25"), std::string::npos) << "no notice on the way";
  s.type("q");
  ASSERT_EQ(s.waitExit(), 0);
  EXPECT_EQ(resizeRequests(s, "24;80"), 1u) << "the size it had, given back";
}

TEST(SmallTerminal, ThatIgnoresTheRequestGetsTheNotice) {
  Session s({.program = "screen-probe", .rows = 24});
  ASSERT_TRUE(s.waitForText("this one is 80 x 24")) << s.screen().text();
  EXPECT_TRUE(s.screen().contains("at least 80 x 25"));
  EXPECT_EQ(resizeRequests(s, "25;80"), 1u) << "asked once";
  s.resize(25, 80);
  ASSERT_TRUE(s.waitForText("key none"));
  s.type("q");
  ASSERT_EQ(s.waitExit(), 0);
  EXPECT_EQ(resizeRequests(s, "24;80"), 0u) << "it did not grow on the request: nothing to undo";
}

TEST_F(Probe, AsciiFramesInALocaleWithoutUtf8) {
  start({.locale = "C"});
  EXPECT_EQ(s->screen().cell(1, 1).text, "+");
  EXPECT_EQ(s->screen().cell(1, 2).text, "=");
  EXPECT_EQ(s->screen().cell(5, 1).text, "|");
  EXPECT_EQ(s->ch(1, 1), 201);  // the display memory keeps the real character
}

TEST_F(Probe, UnknownTerminalIsDrivenAsAnsi) {
  start({.term = "no-such-terminal"});
  EXPECT_EQ(s->screen().cell(1, 1).text, "╔");
  EXPECT_EQ(s->screen().cell(1, 1).fg, 3);  // eight colours: yellow is brown in bold
  EXPECT_TRUE(s->screen().cell(1, 1).bold);
}

TEST(ProbeOnDumbTerminal, PlainTextAsWithoutATerminal) {
  Session s({.program = "screen-probe", .term = "dumb"});
  s.type("p\n");  // the terminal stays in its line mode: keys come a line at a time
  ASSERT_TRUE(s.waitForText("printed on stdout"));
  EXPECT_EQ(s.output().find("\x1b["), std::string::npos)
      << "no escape sequences for a dumb terminal";
  s.type("q\n");
  EXPECT_EQ(s.waitExit(), 0);
}

struct Ending {
  const char* name;
  const char* keys;  // typed, or nullptr
  int signal;        // sent, or 0
  int status;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class ProbeEnds : public ::testing::TestWithParam<Ending> {};

TEST_P(ProbeEnds, TerminalIsPutBack) {
  const Ending& e = GetParam();
  Session s({.program = "screen-probe"});
  ASSERT_TRUE(s.waitForText("key none"));
  EXPECT_FALSE(s.terminalModes().c_lflag & ECHO);
  if (e.keys) s.type(e.keys);
  if (e.signal) s.sendSignal(e.signal);
  std::optional<int> status = s.waitExit();
  ASSERT_TRUE(status.has_value());
  if (e.status >= 0)
    EXPECT_EQ(*status, e.status);
  else
    EXPECT_NE(*status, 0);
  struct termios t = s.terminalModes();
  EXPECT_TRUE(t.c_lflag & ECHO);
  EXPECT_TRUE(t.c_lflag & ICANON);
  EXPECT_TRUE(t.c_iflag & ICRNL);
  EXPECT_TRUE(s.screen().cursorVisible());
  EXPECT_EQ(s.screen().mouseMode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ProbeEnds,
    ::testing::Values(Ending{"quit", "q", 0, 0}, Ending{"altX", "\x1bx", 0, 0},
                      Ending{"sigterm", nullptr, SIGTERM, 128 + SIGTERM},
                      Ending{"sigint", nullptr, SIGINT, 128 + SIGINT},
                      Ending{"sighup", nullptr, SIGHUP, 128 + SIGHUP},
                      Ending{"ctrlC", "\x03", 0, 128 + SIGINT},
                      Ending{"abort", "a", 0, 128 + SIGABRT},
                      // A fault goes on to the handler before ours (a sanitizer's, say).
                      Ending{"sigsegv", nullptr, SIGSEGV, -1}),
    namedAsPrinted);

TEST(ProbeWithoutTerminal, PlainTextAndKeysFromStandardInput) {
  ProgramRun run = runProgram("screen-probe", {}, "pq");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "printed on stdout\n");
}

}  // namespace
