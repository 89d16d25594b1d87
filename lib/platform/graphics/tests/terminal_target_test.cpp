// The terminal target against a fake terminal on a pseudo-terminal: it answers the
// target's questions as a sixel terminal would (or would not), counts the pictures sent,
// and shows the text through a terminal emulator.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sixel.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/graphics/tests/probe_frame.h"
#include "tests/harness/terminal_emulator.h"
#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace platform::graphics;
using Clock = std::chrono::steady_clock;

// With the 6 x 13 cells of Answers this is 660 x 520 pixels. Even 39 rows are 507 high, so the 640
// x 480 frame fits unscaled with the last row left free.
constexpr int kRowsOfTerminal = 40, kColsOfTerminal = 110;

// What FakeTerminal sends back for each of the target's three questions. The defaults are a
// terminal with sixel (attribute 4), cells 13 high and 6 wide, and a pixel mouse mode that is
// known but off; a test changes the one field it is about.
struct Answers {
  std::optional<std::string> attributes = "\x1b[?63;1;2;4;6;9;15;22c";  // nullopt: silent
  std::string cellSize = "\x1b[6;13;6t";
  std::string pixelMouse = "\x1b[?1016;2$y";
};

// Runs a program on a pseudo-terminal and plays the terminal's side. There is no reader thread:
// output is read and questions are answered only inside waitUntil, waitExit, key and idle, so
// output() and screen() stand still between those calls. The log files have relative names, so the
// child and the test must share a working directory.
class FakeTerminal {
 public:
  // program: sixel-probe unless given.
  explicit FakeTerminal(Answers answers, std::vector<std::string> program = {})
      : answers_(std::move(answers)), emulator_(kRowsOfTerminal, kColsOfTerminal) {
    if (program.empty()) program = {std::string(NAVSUITE_BIN_DIR) + "/sixel-probe"};
    struct winsize ws {};
    ws.ws_row = kRowsOfTerminal;
    ws.ws_col = kColsOfTerminal;
    // The child gets the other end as its controlling terminal and standard streams, with the size
    // already set when the program starts.
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      unsetenv("NAVSUITE_DISPLAY_FD");
      unsetenv("NAVSUITE_DISPLAY_TTY");
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      std::vector<char*> argv;
      for (auto& a : program) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only if execv failed. The child is a copy of the test process, so it must leave
      // without running that process's exit handlers; 127 then shows up in waitExit.
      _exit(127);
    }
  }
  ~FakeTerminal() {
    // Once waitExit has collected the child its pid may belong to another process, so it is killed
    // and reaped only while no status is known.
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  void resize(int rows, int cols) {
    struct winsize ws {};
    ws.ws_row = uint16_t(rows);
    ws.ws_col = uint16_t(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  void send(std::string_view bytes) { (void)!write(master_, bytes.data(), bytes.size()); }

  // Reads and answers until the condition holds or the time-out passes.
  bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the clock, so one that came true during the last pump counts
    // even if the time has just run out.
    while (!done()) {
      if (Clock::now() > end) return false;
      pump(20);
    }
    return true;
  }
  // The exit status, 128 plus the signal number if a signal ended the program (137 for SIGKILL),
  // or nullopt on a time-out. Polling with WNOHANG lets pump go on reading, since a child that
  // fills the terminal's buffer would otherwise block and never exit.
  std::optional<int> waitExit(int timeoutMs = 5000) {
    waitUntil(
        [&] {
          int st = 0;
          if (!status_ && waitpid(pid_, &st, WNOHANG) == pid_)
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
          return status_.has_value();
        },
        timeoutMs);
    return status_;
  }
  // A key for the probe, waiting until it is handled.
  void key(char c) {
    // Counted before sending: a quick probe could log the key first, and the wait for a higher
    // count would then fail.
    const size_t before = keysLogged();
    send(std::string(1, c));
    ASSERT_TRUE(waitUntil([&] { return keysLogged() > before; })) << "key " << c;
    // The probe logs a key after acting on it, so the log can grow while its last output is still
    // unread.
    pump(20);
  }
  static size_t keysLogged() { return lines("keys.log").size(); }
  // A file that does not exist yet gives no lines, which lets tests poll for keys.log from the
  // start.
  static std::vector<std::string> lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  // Reads for ms milliseconds whatever comes.
  void idle(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) pump(20);
  }
  const std::string& output() const { return output_; }
  harness::TerminalEmulator& screen() { return emulator_; }

 private:
  // One wait of at most ms and one read, kept raw in output_ for the searches and fed to the
  // emulator for the text. When nothing can be read it just returns, and the caller's loop decides
  // when to stop.
  void pump(int ms) {
    if (master_ < 0) return;
    struct pollfd p {
      master_, POLLIN, 0
    };
    if (poll(&p, 1, ms) <= 0) return;
    char buf[65536];
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) return;
    output_.append(buf, size_t(n));
    emulator_.feed(std::string_view(buf, size_t(n)));
    // Answer each question once, in order, as a terminal does.
    for (;;) {
      // The search runs over all output from asked_ on, not just the new bytes, so a question
      // split between two reads is found once its end arrives.
      size_t q16 = output_.find("\x1b[16t", asked_), qda = output_.find("\x1b[c", asked_),
             qmode = output_.find("\x1b[?1016$p", asked_);
      // npos is the largest size_t, so the minimum is the earliest question present and is npos
      // only when none is left.
      size_t q = std::min({q16, qda, qmode});
      if (q == std::string::npos) break;
      if (q == q16) {
        send(answers_.cellSize);
        asked_ = q + std::string_view("\x1b[16t").size();
      } else if (q == qmode) {
        send(answers_.pixelMouse);
        asked_ = q + std::string_view("\x1b[?1016$p").size();
      } else {
        // A silent terminal still moves past the question, or the loop would find the same one for
        // ever.
        if (answers_.attributes) send(*answers_.attributes);
        asked_ = q + std::string_view("\x1b[c").size();
      }
    }
  }

  Answers answers_;
  harness::TerminalEmulator emulator_;
  int master_ = -1;
  pid_t pid_ = -1;
  // Empty until the child has been reaped; waitExit and the destructor both use it to avoid
  // waiting for the same pid twice.
  std::optional<int> status_;
  // Only ever appended to, so a size noted by a test stays valid as a mark for what came later.
  std::string output_;
  size_t asked_ = 0;
};

size_t count(const std::string& text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The pictures (DCS ... ST) in what the target wrote.
std::vector<std::string> pictures(const std::string& out) {
  std::vector<std::string> found;
  for (size_t at = out.find("\x1bP"); at != std::string::npos; at = out.find("\x1bP", at + 1)) {
    size_t end = out.find("\x1b\\", at);
    // A picture still arriving is not counted, so waiting for a number of pictures also waits for
    // the last one's end.
    if (end == std::string::npos) break;
    found.push_back(out.substr(at, end + 2 - at));
  }
  return found;
}

// The probe paints its text before it opens the target, so the target may still be asking its
// questions now; a key sent at this point waits in the terminal's input.
bool ready(FakeTerminal& t) { return t.screen().contains("row 24 of the text screen"); }

TEST(TerminalTarget, ShowsOnePicturePerChangeAndNoneWhenUnchanged) {
  ScratchDir dir;
  FakeTerminal t({});
  ASSERT_TRUE(t.waitUntil([&] { return ready(t); }));
  t.key('d');
  ASSERT_TRUE(t.waitUntil([&] { return pictures(t.output()).size() == 1; }));
  const size_t afterFirst = t.output().size();
  t.key('s');
  t.key('s');
  t.key('s');
  EXPECT_EQ(pictures(t.output().substr(afterFirst)).size(), 0u);
  t.key('d');
  t.key('d');
  EXPECT_EQ(pictures(t.output()).size(), 3u);
  // Pixel mouse reports are switched on once, not again with each of the three pictures.
  EXPECT_EQ(count(t.output(), "\x1b[?1016h"), 1u);

  // The last picture is frame 3, whole, at the top left.
  std::string last = pictures(t.output()).back();
  const size_t before = t.output().rfind("\x1bP");
  // The cursor goes home directly before the picture, since a sixel picture starts at the cursor.
  EXPECT_EQ(t.output().substr(before - 3, 3), "\x1b[H");
  unsigned char *pixels = nullptr, *palette = nullptr;
  int w = 0, h = 0, colours = 0;
  ASSERT_FALSE(
      SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(last.data()), int(last.size()),
                                    &pixels, &w, &h, &palette, &colours, nullptr)));
  EXPECT_EQ(w, kWidth);
  EXPECT_GE(h, kHeight);
  // The probe raises its number before drawing, so three presses of d give frames 1, 2 and 3.
  const std::vector<uint8_t> frame = probeFrame(3);
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Each decoded pixel is an index into a palette of three bytes per colour, and the row
      // length is the decoded width w.
      const unsigned char* c = palette + pixels[y * w + x] * 3;
      const Rgb want = kPalette[frame[size_t(y * kWidth + x)]];
      // Sixel carries colours in whole percent.
      if (std::abs(c[0] - want.r) > 3 || std::abs(c[1] - want.g) > 3 || std::abs(c[2] - want.b) > 3)
        ++wrong;
    }
  EXPECT_EQ(wrong, 0);
  free(pixels);
  free(palette);
  t.key('q');
  EXPECT_EQ(t.waitExit(), 0);
}

TEST(TerminalTarget, PixelClicksArriveAsFramePixels) {
  ScratchDir dir;
  FakeTerminal t({});
  ASSERT_TRUE(t.waitUntil([&] { return ready(t); }));
  t.key('d');
  // SGR pixel reports are 1-based: terminal pixel (100, 50) is the cross on the frame.
  t.send("\x1b[<0;101;51M\x1b[<0;101;51m");
  t.key('m');
  EXPECT_EQ(FakeTerminal::lines("keys.log").back(),
            "326D x=100 y=50 buttons=0 presses=1 at 100,50");
  t.key('q');
  EXPECT_EQ(t.waitExit(), 0);
}

TEST(TerminalTarget, WithoutPixelReportsACellClickIsThePixelAtTheCellsCorner) {
  ScratchDir dir;
  Answers a;
  // The 0 says that the terminal does not know the mode, so the target has to turn cells into
  // pixels itself.
  a.pixelMouse = "\x1b[?1016;0$y";
  FakeTerminal t(a);
  ASSERT_TRUE(t.waitUntil([&] { return ready(t); }));
  t.key('d');
  EXPECT_EQ(t.output().find("\x1b[?1016h"), std::string::npos);
  // Cells count from 1 and are 6 x 13 pixels: (18 - 1) * 6 = 102 and (5 - 1) * 13 = 52.
  t.send("\x1b[<0;18;5M\x1b[<0;18;5m");  // column 18, row 5: cell pixels from (102, 52)
  t.key('m');
  EXPECT_EQ(FakeTerminal::lines("keys.log").back(),
            "326D x=102 y=52 buttons=0 presses=1 at 102,52");
  t.key('q');
  EXPECT_EQ(t.waitExit(), 0);
}

TEST(TerminalTarget, AResizedTerminalGetsThePictureRefittedAndTheMouseFollows) {
  ScratchDir dir;
  FakeTerminal t({});
  ASSERT_TRUE(t.waitUntil([&] { return ready(t); }));
  t.key('d');
  // Of the 25 rows 24 can hold the picture: 24 * 13 = 312 high and 312 * 640 / 480 = 416 wide,
  // which fits the 480 pixels of 80 columns.
  t.resize(25, 80);
  // Nothing is read between the resize and this mark, so whatever the target writes because of it
  // counts as after.
  const size_t mark = t.output().size();
  t.key('d');
  const std::string after = t.output().substr(mark);
  ASSERT_EQ(pictures(after).size(), 1u);
  EXPECT_LT(after.find("\x1b[2J"), after.find("\x1bP"));  // the larger picture taken away first
  std::string last = pictures(after).back();
  unsigned char *pixels = nullptr, *palette = nullptr;
  int w = 0, h = 0, colours = 0;
  ASSERT_FALSE(
      SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(last.data()), int(last.size()),
                                    &pixels, &w, &h, &palette, &colours, nullptr)));
  free(pixels);
  free(palette);
  // 24 rows of 13 pixels above the last row, in the frame's shape.
  EXPECT_EQ(w, 416);
  EXPECT_GE(h, 312);
  // Report (209, 157) is picture pixel (208, 156), the middle of 416 x 312; scaled back, 208 * 640
  // / 416 = 320 and 156 * 480 / 312 = 240.
  t.send("\x1b[<0;209;157M\x1b[<0;209;157m");
  t.key('m');
  EXPECT_EQ(FakeTerminal::lines("keys.log").back(),
            "326D x=320 y=240 buttons=0 presses=1 at 320,240");
  t.key('q');
  EXPECT_EQ(t.waitExit(), 0);
}

TEST(TerminalTarget, HideGivesTheTextScreenBackWhole) {
  ScratchDir dir;
  FakeTerminal t({});
  ASSERT_TRUE(t.waitUntil([&] { return ready(t); }));
  // Taken before any picture, as the screen that hiding must bring back.
  const std::string text = t.screen().text();
  t.key('d');
  const size_t mark = t.output().size();
  t.key('h');
  const std::string after = t.output().substr(mark);
  EXPECT_NE(after.find("\x1b[?1016l"), std::string::npos);
  // What came after the picture repaints everything on its own: fed to a terminal full of
  // something else, it gives the text screen.
  harness::TerminalEmulator other(kRowsOfTerminal, kColsOfTerminal);
  // Rows are one short of the full width so that no character lands in the last column, where
  // wrapping could add a line.
  for (int r = 0; r < kRowsOfTerminal; ++r)
    other.feed(std::string(kColsOfTerminal - 1, '#') + "\r\n");
  other.feed("\x1b[H");
  other.feed(after);
  EXPECT_EQ(other.text(), text);
  EXPECT_EQ(t.screen().text(), text);
  // Back to graphics: nothing until the core shows the picture, which is sent then even
  // though it did not change, and once.
  t.key('u');
  // Still only the picture from d: u alone sends nothing.
  EXPECT_EQ(pictures(t.output()).size(), 1u);
  t.key('s');
  t.key('s');
  // The first s after u sends the unchanged frame again, the second finds it already shown.
  EXPECT_EQ(pictures(t.output()).size(), 2u);
  t.key('q');
  EXPECT_EQ(t.waitExit(), 0);
  EXPECT_EQ(pictures(t.output()).size(), 2u);
}

TEST(TerminalTarget, KeysTypedWhileAskingAreKept) {
  ScratchDir dir;
  Answers a;
  // The z comes in the same bytes as the answer, like a key typed before the terminal replied.
  a.attributes = "z\x1b[?62;4c";
  FakeTerminal t(a);
  // No key is sent by the test, so the first logged one can only be that z.
  ASSERT_TRUE(t.waitUntil([&] { return FakeTerminal::keysLogged() >= 1; }));
  EXPECT_EQ(FakeTerminal::lines("keys.log").front(), "2C7A");  // z, scan code 44;
  t.key('q');
  EXPECT_EQ(t.waitExit(), 0);
}

// The probe ends with status 3 when its target cannot open. Two of the cases never complete an
// answer, so the target must stop waiting by itself.
TEST(TerminalTarget, NoSixelIsAClearError) {
  struct Case {
    const char* name;
    std::optional<std::string> attributes;
  };
  const Case cases[] = {
      {"attributes without 4", "\x1b[?64;1;2;6;22c"},
      {"garbled answer", "\x1b[?6"},
      {"no answer", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Answers a;
    a.attributes = c.attributes;
    // Started before the child, so the two seconds cover the program's start as well as the wait
    // for an answer.
    const auto start = Clock::now();
    FakeTerminal t(a);
    EXPECT_EQ(t.waitExit(), 3);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    std::vector<std::string> err = FakeTerminal::lines("probe.err");
    ASSERT_EQ(err.size(), 1u);
    EXPECT_NE(err[0].find("no sixel graphics"), std::string::npos) << err[0];
    EXPECT_NE(err[0].find("platform.cfg"), std::string::npos) << err[0];
  }
}

// The chart at KORD over the national data in the fake terminal, showing its first picture.
class ChartInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    // chart_ stays empty on this return. The test bodies dereference it and rely on gtest not
    // running them after a skip or a fatal failure in SetUp.
    if (!requireNationalData({"apt.ldx"})) return;
    linkNationalData();
    // The temporary stream closes at the end of the statement, so the setting is on disk before
    // the program starts.
    std::ofstream("platform.cfg") << "graphics = terminal\n";
    chart_.emplace(Answers{},
                   std::vector<std::string>{std::string(NAVSUITE_BIN_DIR) + "/mapdeck", "KORD"});
    ASSERT_TRUE(chart_->waitUntil([&] { return pictures(chart_->output()).size() == 1; }, 10000));
  }

  ScratchDir dir_;
  std::optional<FakeTerminal> chart_;  // after dir_: ended before the directory goes
};

// The chart: one picture for each view change, none while it waits.
TEST_F(ChartInTerminal, TheChartSendsOnePicturePerViewChange) {
  FakeTerminal& t = *chart_;
  t.idle(400);
  EXPECT_EQ(pictures(t.output()).size(), 1u);
  const struct {
    const char* name;
    std::string bytes;
  } changes[] = {{"Alt-R", "\x1br"}, {"Right", "\x1b[C"}, {"Alt-P", "\x1bp"}};
  size_t expected = 1;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    t.send(c.bytes);
    ++expected;
    // Waits for at least the expected number, then idles: a second picture for the same change
    // would arrive in that time and fail the exact count.
    EXPECT_TRUE(t.waitUntil([&] { return pictures(t.output()).size() >= expected; }));
    t.idle(400);
    EXPECT_EQ(pictures(t.output()).size(), expected);
  }
  t.send("\x1b");
  EXPECT_EQ(t.waitExit(10000), 0);
  EXPECT_EQ(pictures(t.output()).size(), expected);
}

// Each Ins switches to text mode as the PC did, on a cleared screen with the cursor at the
// top left: the second prompt is not written after the first one's "not found" on row 25.
TEST_F(ChartInTerminal, EachInsDialogOfTheChartStartsOnAClearedScreen) {
  FakeTerminal& t = *chart_;
  const char* const kIns = "\x1b[2~";
  const std::string prompt = "Enter Ident: ";
  // Gives 0 when the prompt is nowhere, so that waiting for a row above 0 waits for the prompt.
  auto promptRow = [&] {  // 1-based, as the emulator counts
    for (int r = 1; r <= kRowsOfTerminal; ++r)
      if (t.screen().rowText(r).find(prompt) != std::string::npos) return r;
    return 0;
  };

  t.send(kIns);
  ASSERT_TRUE(t.waitUntil([&] { return promptRow() > 0; })) << t.screen().text();
  EXPECT_EQ(promptRow(), 1);
  t.send("zzzz\r");
  ASSERT_TRUE(t.waitUntil([&] {
    return t.screen().contains("ZZZZ not found.  Hit any key to return");
  })) << t.screen().text();
  t.send("x");
  ASSERT_TRUE(t.waitUntil([&] { return pictures(t.output()).size() == 2; })) << "back to the chart";

  for (int dialog = 2; dialog <= 3; ++dialog) {
    SCOPED_TRACE(dialog);
    t.send(kIns);
    ASSERT_TRUE(t.waitUntil([&] { return promptRow() > 0; })) << t.screen().text();
    // Gives late writes time to land, as the checks below cover the whole screen.
    t.idle(200);
    EXPECT_EQ(t.screen().rowText(1),
              prompt + std::string(size_t(kColsOfTerminal) - prompt.size(), ' '))
        << t.screen().text();
    // Checks down to row 40, so leftovers of an earlier dialog show up wherever they were written.
    for (int r = 2; r <= kRowsOfTerminal; ++r)
      EXPECT_EQ(t.screen().rowText(r), std::string(size_t(kColsOfTerminal), ' ')) << "row " << r;
    EXPECT_EQ(t.screen().cursorRow(), 1);
    // The prompt is 13 characters long, so the cursor waits in column 14.
    EXPECT_EQ(t.screen().cursorCol(), int(prompt.size()) + 1);
    t.send("zzzz\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.screen().contains("ZZZZ not found."); }));
    t.send("x");
    // One picture from the start and one after each dialog: three after the second dialog, four
    // after the third.
    ASSERT_TRUE(t.waitUntil([&] { return pictures(t.output()).size() == size_t(dialog) + 1; }));
  }
  t.send("\x1b");
  EXPECT_EQ(t.waitExit(10000), 0);
}

}  // namespace
