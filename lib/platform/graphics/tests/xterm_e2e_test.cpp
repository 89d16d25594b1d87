// The terminal target in a real sixel terminal: xterm in its VT340 setting on a virtual X
// server, driven with xdotool and looked at with xwd. Skipped when one of them is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mapdeck/tests/chart_frames.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/tests/probe_frame.h"
#include "platform/graphics/tests/shot_compare.h"
#include "platform/graphics/tests/x_server.h"
#include "platform/graphics/tests/xwd_image.h"
#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace platform::graphics;
using Clock = std::chrono::steady_clock;

// Sixel colours are whole percents, so the terminal shows each channel rounded.
constexpr int kSixelRounding = 3;

bool eventually(const std::function<bool()>& done, int timeoutMs = 5000) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::vector<std::string> lines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class XtermSession {
 public:
  // program: what xterm runs; sixel-probe says its window itself, another is looked for.
  explicit XtermSession(std::vector<std::string> program = {std::string(NAVSUITE_BIN_DIR) +
                                                            "/sixel-probe"}) {
    std::string error;
    server_ = std::make_unique<XServer>(800, 600, error);
    if (!error.empty()) return;
    // The program takes xterm's terminal, not one it was handed by a session of the suite.
    unsetenv("NAVSUITE_DISPLAY_FD");
    unsetenv("NAVSUITE_DISPLAY_TTY");
    // 110 x 40 cells of 6 x 13 pixels: the frame fits at its own size above the last row.
    std::vector<std::string> argv = {"xterm", "-ti", "vt340",     "-fn",        "fixed",
                                     "-b",    "0",   "-geometry", "110x40+0+0", "-e"};
    argv.insert(argv.end(), program.begin(), program.end());
    xterm_ = startTool(argv);
    const bool probe = program.front().ends_with("/sixel-probe");
    eventually(
        [&] {
          if (probe) {
            if (!lines("probe.ready").empty()) window_ = lines("probe.ready").front();
          } else {
            std::string found = runTool({"xdotool", "search", "--class", "XTerm"}).out;
            window_ = found.substr(0, found.find('\n'));
          }
          return !window_.empty();
        },
        10000);
  }
  ~XtermSession() { stopTool(xterm_); }
  bool ready() const { return !window_.empty(); }

  // The window as the screen shows it; empty when xwd gives no image.
  XwdImage shot() const {
    ToolRun r = runTool({"xwd", "-id", window_, "-nobdrs", "-silent"});
    XwdImage image;
    std::string error;
    if (r.status != 0 || !readXwd(r.out, image, error)) return {};
    return image;
  }
  // Waits until the window shows the frame; the last difference when it never does.
  std::string waitForFrame(const std::vector<uint8_t>& frame, int timeoutMs) const {
    std::string difference;
    eventually(
        [&] {
          return (difference = frameMismatchAtTopLeft(shot(), frame, kSixelRounding)).empty();
        },
        timeoutMs);
    return difference;
  }
  // A key typed into xterm, waited for until the probe has handled it.
  bool key(const std::string& name) {
    const size_t before = lines("keys.log").size();
    runTool({"xdotool", "key", name});
    return eventually([&] { return lines("keys.log").size() > before; });
  }
  void pointerAt(int x, int y) {
    runTool({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
  }
  void click() { runTool({"xdotool", "click", "1"}); }
  bool ended() {
    return eventually([&] { return toolEnded(xterm_); }) && (xterm_ = -1, true);
  }

 private:
  std::unique_ptr<XServer> server_;  // outlives xterm
  pid_t xterm_ = -1;
  std::string window_;
};

TEST(XtermSixel, ShowsTheFrameTakesKeysAndAPixelClickAndGivesTheTextBack) {
  for (const char* tool : {"Xvfb", "xterm", "xdotool", "xwd"})
    if (!toolExists(tool)) GTEST_SKIP() << tool << " is not installed";
  ScratchDir dir;
  XtermSession x;
  ASSERT_TRUE(x.ready()) << "the probe did not start in xterm";
  x.pointerAt(300, 300);  // the keyboard follows the pointer
  const XwdImage text = x.shot();
  ASSERT_GT(text.width, 0);

  ASSERT_TRUE(x.key("d"));
  const std::vector<uint8_t> frame = probeFrame(1);
  const std::string difference = x.waitForFrame(frame, 5000);
  EXPECT_TRUE(difference.empty()) << "not the frame: " << difference;

  x.pointerAt(100, 50);
  x.click();
  ASSERT_TRUE(x.key("m"));
  EXPECT_EQ(lines("keys.log").back(), "326D x=100 y=50 buttons=0 presses=1 at 100,50");

  ASSERT_TRUE(x.key("h"));
  EXPECT_TRUE(eventually([&] { return x.shot() == text; })) << "the text screen is not as it was";
  ASSERT_TRUE(x.key("q"));
  EXPECT_TRUE(x.ended());
}

namespace chart {

namespace fs = std::filesystem;

// The chart itself: mapdeck in xterm shows the view it draws on the headless target.
TEST(XtermSixel, TheChartInXtermIsTheHeadlessView) {
  for (const char* tool : {"Xvfb", "xterm", "xdotool", "xwd"})
    if (!toolExists(tool)) GTEST_SKIP() << tool << " is not installed";
  if (!requireNationalData({"apt.ldx"})) return;
  ScratchDir dir;
  linkNationalData();

  mapdeck::testing::ChartRun headless = mapdeck::testing::runChart({"KORD"}, {});
  ASSERT_FALSE(headless.frames.empty());
  const std::vector<uint8_t> view = headless.frames.begin()->second.pixels;
  ASSERT_EQ(view.size(), size_t(kWidth) * kHeight);
  ASSERT_GT(std::count_if(view.begin(), view.end(), [](uint8_t c) { return c != 0; }), 2000)
      << "the headless view is nearly empty";
  fs::remove_all("frames");

  std::ofstream("platform.cfg") << "graphics = terminal\n";
  XtermSession x({std::string(NAVSUITE_BIN_DIR) + "/mapdeck", "KORD"});
  ASSERT_TRUE(x.ready()) << "no xterm window";
  x.pointerAt(300, 300);
  const std::string difference = x.waitForFrame(view, 10000);
  EXPECT_TRUE(difference.empty()) << "not the headless view: " << difference;
  runTool({"xdotool", "key", "Escape"});
  EXPECT_TRUE(x.ended());
}

// The shell's F8 in a terminal: the chart over the form, then the form as it was.
TEST(XtermSixel, PlandeskF8ShowsTheChartInTheSameTerminalAndGivesTheFormBack) {
  for (const char* tool : {"Xvfb", "xterm", "xdotool", "xwd"})
    if (!toolExists(tool)) GTEST_SKIP() << tool << " is not installed";
  if (!requireNationalData({"apt.ldx", "amfl.scd"})) return;
  ScratchDir dir;
  linkNationalData();
  // Data of this cycle: the planner's warning of old data stands on row 25 only until a child
  // returns, and the form is compared whole.
  fs::remove("cycle.txt");
  const std::chrono::year_month_day today{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char cycle[32];
  std::snprintf(cycle, sizeof cycle, "%04d-%02u-%02u TEST\n", int(today.year()),
                unsigned(today.month()), unsigned(today.day()));
  std::ofstream("cycle.txt") << cycle;
  mapdeck::testing::ChartRun headless = mapdeck::testing::runChart({"KORD"}, {});
  ASSERT_FALSE(headless.frames.empty());
  const std::vector<uint8_t> view = headless.frames.begin()->second.pixels;
  fs::remove_all("frames");
  std::ofstream("platform.cfg") << "graphics = terminal\n";

  XtermSession x({std::string(NAVSUITE_BIN_DIR) + "/plandesk"});
  ASSERT_TRUE(x.ready()) << "no xterm window";
  x.pointerAt(300, 300);
  // The form is up (after the title) when the screen holds still.
  auto steady = [&] {
    XwdImage a = x.shot();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return a.width > 0 && a == x.shot();
  };
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(eventually(steady, 10000));
  runTool({"xdotool", "key", "Home", "Tab"});
  runTool({"xdotool", "type", "KORD"});
  // The cursor where the shell puts it back after a child: the first field.
  runTool({"xdotool", "key", "Home"});
  ASSERT_TRUE(eventually(steady, 10000));
  const XwdImage form = x.shot();

  runTool({"xdotool", "key", "F8"});
  const std::string difference = x.waitForFrame(view, 15000);
  EXPECT_TRUE(difference.empty()) << "not the headless view: " << difference;
  runTool({"xdotool", "key", "Escape"});
  EXPECT_TRUE(eventually([&] { return x.shot() == form; }, 10000)) << "the form is not as it was";
}

}  // namespace chart

}  // namespace
