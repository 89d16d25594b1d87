// The window target under a private X server: the picture as the screen shows it, and the
// keys and clicks the program sees.
#include "platform/graphics/window/window_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/event_wait.h"
#include "platform/base/pc_keys.h"
#include "platform/display/display.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/headless/png_file.h"
#include "platform/graphics/tests/shot_compare.h"
#include "platform/graphics/tests/x_server.h"
#include "platform/graphics/tests/xwd_image.h"
#include "platform/graphics/text_screen_raster.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace key = platform::key;
using namespace platform::graphics;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;  // the window's scale is 2

TEST(WindowScale, IsTheLargestWholeFactorThatFits) {
  struct Case {
    int width, height, scale;
  } cases[] = {{640, 480, 1},   {1279, 959, 1},  {1280, 960, 2}, {1920, 1080, 2},
               {2560, 1440, 3}, {3840, 2160, 4}, {800, 400, 1},  {0, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(windowScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

// Restores an environment variable at the end of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  const char* name_;
  std::string old_;
};

TEST(WindowTarget, WithoutADisplayOpenFailsAndSaysWhy) {
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  ScopedEnv display("DISPLAY", ":64999");
  ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  std::unique_ptr<Target> target = makeWindowTarget();
  std::string error;
  EXPECT_FALSE(target->open(error));
  EXPECT_NE(error.find("cannot open a graphics window"), std::string::npos) << error;
  target->show(std::vector<uint8_t>(size_t(kWidth) * kHeight));  // harmless when not open
  target->close();
}

// Every neighbouring pixel differs, so a picture scaled or placed wrongly by one pixel shows.
std::vector<uint8_t> pattern(int seed) {
  std::vector<uint8_t> frame(size_t(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      frame[size_t(y) * kWidth + x] = uint8_t((x + 3 * y + seed) % 16);
  return frame;
}

// One private X server for the process, stopped at its end: after the graphics library has
// closed its window there (exit handlers run in reverse order).
XServer* sharedServer() {
  static XServer* server = [] {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (!toolExists(tool)) return static_cast<XServer*>(nullptr);
    std::string error;
    auto* started = new XServer(kScreenWidth, kScreenHeight, error);
    if (!error.empty()) {
      delete started;
      return static_cast<XServer*>(nullptr);
    }
    return started;
  }();
  static bool stopping = [] { return std::atexit([] { delete server; }) == 0; }();
  (void)stopping;
  return server;
}

class XDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = sharedServer();
    if (!server_) GTEST_SKIP() << "no Xvfb, xdotool or xwd";
    platform::displayReset();
  }

  // Serves the window's events until the condition holds; false when it has not after 5 s.
  template <class Condition>
  static bool serveUntil(Condition done) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (Clock::now() > end) return false;
      platform::waitForEvents(20);
    }
    return true;
  }

  // The id of the program's window (ours by default) when it is mapped, else empty.
  static std::string findWindow(const std::string& program = program_invocation_short_name) {
    ToolRun r = runTool({"xdotool", "search", "--onlyvisible", "--name", "^" + program + "$"});
    if (r.status != 0 || r.out.empty()) return "";
    return r.out.substr(0, r.out.find('\n'));
  }

  // Waits until the window shows this frame; the last difference when it never does.
  std::string waitForPicture(const std::vector<uint8_t>& frame) {
    std::string difference = "no screenshot";
    serveUntil([&] {
      ToolRun r = runTool({"xwd", "-id", window_, "-silent"});
      XwdImage shot;
      if (r.status != 0 || !readXwd(r.out, shot, difference)) return false;
      difference = frameMismatch(shot, frame, 2);
      return difference.empty();
    });
    return difference;
  }

  void xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    ASSERT_EQ(runTool(args).status, 0) << args[1];
  }

  // The next key word the program reads, 0 when none comes.
  uint16_t nextKey() {
    if (!serveUntil([] { return platform::keyWaiting(); })) return 0;
    return platform::readKeyWord();
  }

  XServer* server_ = nullptr;
  std::string window_;
};

class WindowUnderX : public XDesktop {
 protected:
  void SetUp() override {
    XDesktop::SetUp();
    if (IsSkipped()) return;
    platform::MouseState& m = platform::mouse();
    m.minX = 0, m.maxX = kWidth - 1, m.minY = 0, m.maxY = kHeight - 1;
    target_ = makeWindowTarget();
    std::string error;
    ASSERT_TRUE(target_->open(error)) << error;
    target_->show(frame_);
    ASSERT_TRUE(serveUntil([&] { return !(window_ = findWindow()).empty(); }));
  }
  void TearDown() override {
    if (target_) target_->close();
  }

  std::unique_ptr<Target> target_;
  std::vector<uint8_t> frame_ = pattern(0);
};

TEST_F(WindowUnderX, ShowsEachFrameItIsGivenScaled) {
  EXPECT_EQ(waitForPicture(frame_), "");
  const std::vector<uint8_t> next = pattern(5);
  target_->show(next);
  EXPECT_EQ(waitForPicture(next), "");
}

// Out of graphics the same window is the monitor in text mode: it shows the text screen,
// what the program writes there once it waits, and then its last picture again.
TEST_F(WindowUnderX, InTextModeShowsTheTextScreenThenItsLastPictureAgain) {
  platform::Cell* cells = platform::cells();
  cells[0] = {'A', 0x1e};
  cells[24 * platform::kCols + 79] = {0xdb, 0x4f};
  target_->hide();
  EXPECT_EQ(findWindow(), window_) << "the window stays";
  EXPECT_EQ(waitForPicture(textScreenFrame(displayedTextScreen())), "");
  cells[1] = {'B', 0x1e};
  platform::setCursor(0, 2);
  target_->show(pattern(3));  // a frame drawn meanwhile waits for graphics
  target_->waiting();
  EXPECT_EQ(waitForPicture(textScreenFrame(displayedTextScreen())), "");
  target_->unhide();
  EXPECT_EQ(waitForPicture(pattern(3)), "");
}

// Leaving graphics gives the mouse state back to the text screen before the window hides:
// motion still queued for the window must not land in it as pixels.
TEST_F(WindowUnderX, PointerMotionLeftOverAtHidingIsDropped) {
  xdotool({"mousemove", "--window", window_, "400", "300"});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // queued, not yet served
  platform::MouseState& m = platform::mouse();
  m.x = 0, m.y = 0, m.maxX = 632, m.maxY = 192;
  target_->hide();
  const auto settled = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < settled) platform::waitForEvents(20);
  EXPECT_EQ(m.x, 0);
  EXPECT_EQ(m.y, 0);
}

TEST_F(WindowUnderX, KeysArriveAsPcKeyboardWords) {
  xdotool({"windowfocus", window_});
  struct Case {
    const char* keys;
    uint16_t word;
  } cases[] = {{"Escape", key::kEsc}, {"Up", key::kUp},        {"F1", key::f(1)},
               {"alt+v", 0x2F00},     {"Return", key::kEnter}, {"a", 0x1E61},
               {"shift+a", 0x1E41},   {"7", 0x0837},           {"KP_Up", key::kUp}};
  for (const Case& c : cases) {
    xdotool({"key", c.keys});
    EXPECT_EQ(nextKey(), c.word) << c.keys;
  }
  // With Num Lock on, keypad 8 is the shifted Up: its digit with Up's scan code.
  xdotool({"key", "Num_Lock", "KP_Up", "KP_Home", "Num_Lock", "KP_Up"});
  EXPECT_EQ(nextKey(), key::kShiftUp);
  EXPECT_EQ(nextKey(), key::kShiftHome);
  EXPECT_EQ(nextKey(), key::kUp);
}

TEST_F(WindowUnderX, ClicksArriveInFramePixelsWithTheirButtons) {
  const platform::MouseState& m = platform::mouse();
  // Window pixel (201, 101) lies in frame pixel (100, 50) at scale 2.
  xdotool({"mousemove", "--window", window_, "201", "101", "click", "1"});
  ASSERT_TRUE(serveUntil([&] { return m.log[0].releases == 1; }));
  EXPECT_EQ(m.log[0].presses, 1);
  EXPECT_EQ(m.log[0].pressX, 100);
  EXPECT_EQ(m.log[0].pressY, 50);
  EXPECT_EQ(m.log[0].releaseX, 100);
  EXPECT_EQ(m.log[0].releaseY, 50);
  EXPECT_EQ(m.buttons, 0);
  struct Case {
    const char* button;
    uint16_t bit;
    int driverButton;
  } cases[] = {{"3", 2, 1}, {"2", 4, 2}};
  for (const Case& c : cases) {
    xdotool({"mousedown", c.button});
    EXPECT_TRUE(serveUntil([&] { return m.buttons == c.bit; })) << c.button;
    xdotool({"mouseup", c.button});
    EXPECT_TRUE(serveUntil([&] { return m.buttons == 0; })) << c.button;
    EXPECT_EQ(m.log[c.driverButton].presses, 1);
    EXPECT_EQ(m.log[c.driverButton].releases, 1);
  }
}

// The programs poll the button bits: a click whose release comes with its press still shows
// the button down for a while, at the click's pixel.
TEST_F(WindowUnderX, AQuickClickStaysDownLongEnoughToBeSeen) {
  const platform::MouseState& m = platform::mouse();
  xdotool({"mousemove", "--window", window_, "201", "101", "click", "1"});
  ASSERT_TRUE(serveUntil([&] { return m.log[0].presses == 1; }));
  EXPECT_EQ(m.buttons, 1);
  EXPECT_EQ(m.x, 100);
  EXPECT_EQ(m.y, 50);
  EXPECT_TRUE(serveUntil([&] { return m.buttons == 0 && m.log[0].releases == 1; }));
}

TEST_F(WindowUnderX, PositionStaysWithinTheRanges) {
  platform::MouseState& m = platform::mouse();
  m.minX = 20, m.maxX = 300, m.minY = 10, m.maxY = 200;
  xdotool({"mousemove", "--window", window_, "1000", "800"});
  EXPECT_TRUE(serveUntil([&] { return m.x == 300 && m.y == 200; })) << m.x << ", " << m.y;
  xdotool({"mousemove", "--window", window_, "2", "2"});
  EXPECT_TRUE(serveUntil([&] { return m.x == 20 && m.y == 10; })) << m.x << ", " << m.y;
}

std::string shellValue(const std::string& out, const std::string& name) {
  size_t at = out.find(name + "=");
  if (at == std::string::npos) return "";
  at += name.size() + 1;
  return out.substr(at, out.find('\n', at) - at);
}

// The frame pixel under the X pointer: (-1, -1) when the pointer is off the window.
std::pair<int, int> pointerPixel(const std::string& window) {
  ToolRun where = runTool({"xdotool", "getwindowgeometry", "--shell", window});
  ToolRun r = runTool({"xdotool", "getmouselocation", "--shell"});
  if (where.status != 0 || r.status != 0) return {-1, -1};
  auto value = [](const ToolRun& run, const char* name) {
    return std::stoi("0" + shellValue(run.out, name));
  };
  const int x = value(r, "X") - value(where, "X"), y = value(r, "Y") - value(where, "Y");
  if (x < 0 || y < 0 || x >= 2 * kWidth || y >= 2 * kHeight) return {-1, -1};
  return {x / 2, y / 2};
}

TEST_F(WindowUnderX, MovingThePointerPutsItOnTheFramePixel) {
  platform::MouseState& m = platform::mouse();
  m.x = 123, m.y = 321, m.visible = 1;
  target_->pointerChanged();
  std::pair<int, int> at;
  EXPECT_TRUE(serveUntil([&] { return (at = pointerPixel(window_)) == std::pair(123, 321); }))
      << "frame pixel " << at.first << ", " << at.second;
  // The motion the move causes reads back as the same pixel.
  const auto settled = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < settled) platform::waitForEvents(20);
  EXPECT_EQ(m.x, 123);
  EXPECT_EQ(m.y, 321);
}

// Back from the text screen, the pointer goes where the mouse state says, even when it was
// there before and has been moved away since.
TEST_F(WindowUnderX, BackFromHidingThePointerIsPutBack) {
  platform::MouseState& m = platform::mouse();
  m.x = 200, m.y = 100, m.visible = 1;
  target_->pointerChanged();
  ASSERT_TRUE(serveUntil([&] { return pointerPixel(window_) == std::pair(200, 100); }));
  target_->hide();
  xdotool({"mousemove", "5", "5"});
  target_->unhide();
  ASSERT_TRUE(serveUntil([&] { return !(window_ = findWindow()).empty(); }));
  target_->pointerChanged();
  std::pair<int, int> at;
  EXPECT_TRUE(serveUntil([&] { return (at = pointerPixel(window_)) == std::pair(200, 100); }))
      << "frame pixel " << at.first << ", " << at.second;
}

TEST_F(WindowUnderX, ClosingTheWindowIsEscape) {
  ASSERT_TRUE(server_->askToClose(std::stoul(window_)));
  EXPECT_EQ(nextKey(), key::kEsc);
}

// The program sleeps on the X connection and wakes when a key comes.
TEST_F(WindowUnderX, TheWaitSleepsUntilTheWindowHasInput) {
  auto* source = dynamic_cast<platform::EventSource*>(target_.get());
  ASSERT_NE(source, nullptr);
  EXPECT_GE(source->descriptor(), 0);
  EXPECT_EQ(source->deadlineMs(), -1);
  xdotool({"windowfocus", window_});
  while (platform::waitForEvents(200)) {
  }
  pid_t later = startTool({"xdotool", "sleep", "0.4", "key", "F2"});
  ASSERT_GT(later, 0);
  const auto start = Clock::now();
  EXPECT_TRUE(platform::waitForEvents(5000));
  const auto waited = Clock::now() - start;
  waitForTool(later);
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  EXPECT_LT(waited, std::chrono::seconds(3));
  EXPECT_EQ(nextKey(), key::f(2));
}

// The drawing library with the window as its target: with a display and no platform.cfg the
// graphics go to a window. After every test that opens a target in this process: the
// library keeps its window to the end of the process, and SDL's one event queue would serve
// it to a target opened after it.
class GraphicsInAWindow : public XDesktop {
 protected:
  std::vector<uint8_t> drawn() const { return {frame().begin(), frame().end()}; }
};

TEST_F(GraphicsInAWindow, ShowsWhatWasDrawnWhenTheProgramWaitsAndTheTextScreenOutOfGraphics) {
  registerTarget(LinkedTarget::Window, makeWindowTarget);
  ASSERT_TRUE(startGraphics()) << lastError();
  setColour(14);
  line(10, 10, 600, 400);
  circle(320, 240, 20);
  setColour(12);
  rectangle(40, 50, 440, 300);
  ASSERT_TRUE(serveUntil([&] { return !(window_ = findWindow()).empty(); }));
  EXPECT_EQ(waitForPicture(drawn()), "");
  const std::string window = window_;
  leaveGraphics();
  EXPECT_EQ(waitForPicture(textScreenFrame(displayedTextScreen())), "") << "the text screen";
  EXPECT_EQ(findWindow(), window);
  returnToGraphics();
  setColour(9);
  rectangle(100, 100, 200, 150);
  ASSERT_TRUE(serveUntil([&] { return !(window_ = findWindow()).empty(); }));
  EXPECT_EQ(waitForPicture(drawn()), "");
  leaveGraphics();
}

// The frame under a screenshot at scale 2: each square's colour as its palette index; false
// when a colour is none of the palette's.
bool frameOfShot(const XwdImage& shot, std::vector<uint8_t>& frame) {
  if (shot.width != 2 * kWidth || shot.height != 2 * kHeight) return false;
  frame.assign(size_t(kWidth) * kHeight, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int colour = 0;
      while (colour < 16 && paletteRgb(uint8_t(colour)) != shot.at(2 * x, 2 * y)) ++colour;
      if (colour == 16) return false;
      frame[size_t(y) * kWidth + x] = uint8_t(colour);
    }
  return true;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program of the suite's graphics, driven once headless by an events file and once in the
// window by the same keys and click: the window shows the headless PNG, pixel for pixel.
TEST_F(XDesktop, TheWindowShowsWhatTheHeadlessRunWritesForTheSameInput) {
  ScratchDir dir;
  std::filesystem::create_directory("frames");
  ScratchDir::write("platform.cfg", "graphics = headless frames\n");
  ScratchDir::write("frames/events", "key Up\nkey Up\nclick 300 300 left\n");
  ASSERT_EQ(waitForTool(startTool({NAVSUITE_BIN_DIR "/graphics_probe"})), 0);
  const std::string headless = fileBytes("frames/0003.png");
  ASSERT_FALSE(headless.empty());
  std::filesystem::remove("platform.cfg");  // with a display and no setting: the window

  const int out = ::open("window.out", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t probe = startTool({NAVSUITE_BIN_DIR "/graphics_probe_window"}, out);
  ::close(out);
  ASSERT_GT(probe, 0);
  ASSERT_TRUE(serveUntil([&] { return !(window_ = findWindow("graphics_probe_window")).empty(); }));
  xdotool({"windowfocus", window_});
  xdotool({"key", "Up", "Up"});
  xdotool({"mousemove", "--window", window_, "601", "601", "click", "1"});
  std::string difference = "no screenshot";
  EXPECT_TRUE(serveUntil([&] {
    ToolRun r = runTool({"xwd", "-id", window_, "-silent"});
    XwdImage shot;
    std::vector<uint8_t> frame;
    if (r.status != 0 || !readXwd(r.out, shot, difference) || !frameOfShot(shot, frame))
      return false;
    difference = frameMismatch(shot, frame, 2);
    std::string error;
    if (!difference.empty() || !writePng("window.png", frame, error)) return false;
    return fileBytes("window.png") == headless;
  })) << difference;
  xdotool({"key", "Escape"});
  EXPECT_EQ(waitForTool(probe), 0);
  EXPECT_EQ(fileBytes("window.out"), "key 4800\nkey 4800\nclick 1 at 300 300\nkey 011B\n");
}

}  // namespace
