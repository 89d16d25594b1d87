// mapdeck in its SDL window on a private X server, over the national data: the window shows
// the view the headless target draws, and keys and a click sent to the window change it as
// the same events do headless. Skipped without Xvfb, xdotool, xwd or the national data.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/text_frames.h"
#include "platform/graphics/tests/shot_compare.h"
#include "platform/graphics/tests/x_server.h"
#include "platform/graphics/tests/xwd_image.h"
#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using mapdeck::testing::ChartRun;
using mapdeck::testing::runChart;
using mapdeck::testing::textFrame;

// Generous: the machine may be busy with other builds.
constexpr auto kPatience = std::chrono::seconds(30);

template <class Condition>
bool eventually(Condition done) {
  const auto end = Clock::now() + kPatience;
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The chart running in its window; killed at the end of the scope if it is still running.
class ChartWindow {
 public:
  explicit ChartWindow(const std::string& ident) {
    const int out = ::open("mapdeck.out", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_ = startTool({NAVSUITE_BIN_DIR "/mapdeck", ident}, out, out);
    ::close(out);
    eventually([&] { return pid_ <= 0 || !(window_ = findWindow()).empty(); });
  }
  ~ChartWindow() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitForTool(pid_);
  }
  ChartWindow(const ChartWindow&) = delete;
  ChartWindow& operator=(const ChartWindow&) = delete;

  const std::string& window() const { return window_; }
  int scale() const { return scale_; }  // as the last screenshot shows it

  bool xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    return runTool(args).status == 0;
  }

  // Polls the screenshot until it shows the frame; the last difference when it never does.
  std::string waitForPicture(const std::vector<uint8_t>& frame) {
    std::string difference = "no screenshot";
    eventually([&] {
      ToolRun r = runTool({"xwd", "-id", window_, "-silent"});
      XwdImage shot;
      if (r.status != 0 || !readXwd(r.out, shot, difference)) return false;
      scale_ = shot.width / 640;
      difference = frameMismatch(shot, frame, scale_);
      return difference.empty();
    });
    return difference;
  }

  // The exit status once the program has ended within the time given; -1 when it does not.
  int exitStatus(Clock::duration patience = kPatience) {
    int status = 0;
    pid_t done = 0;
    const auto end = Clock::now() + patience;
    while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static std::string findWindow() {
    ToolRun r = runTool({"xdotool", "search", "--onlyvisible", "--name", "^mapdeck$"});
    if (r.status != 0 || r.out.empty()) return "";
    return r.out.substr(0, r.out.find('\n'));
  }

  pid_t pid_ = -1;
  std::string window_;
  int scale_ = 1;
};

// One input as an events-file line for the headless run and as xdotool's words for the
// window; a click names the frame pixel, put at the window's scale when it is sent.
struct Step {
  std::string event;
  std::vector<std::string> keys;  // empty for a right click at (clickX, clickY)
  int clickX = 0, clickY = 0;
};

std::vector<std::string> eventsOf(const std::vector<Step>& steps) {
  std::vector<std::string> events;
  for (const Step& s : steps) events.push_back(s.event);
  return events;
}

// Sends each step to the window and waits for the picture the headless run left for it.
void takeSteps(ChartWindow& chart, const std::vector<Step>& steps, const ChartRun& headless) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (s.keys.empty()) {
      // The middle of the frame pixel's square.
      const int k = chart.scale();
      ASSERT_TRUE(chart.xdotool({"mousemove", "--window", chart.window(),
                                 std::to_string(k * s.clickX + k / 2),
                                 std::to_string(k * s.clickY + k / 2), "click", "3"}));
    } else {
      std::vector<std::string> args = {"key"};
      args.insert(args.end(), s.keys.begin(), s.keys.end());
      ASSERT_TRUE(chart.xdotool(args));
    }
    ASSERT_TRUE(headless.frames.count(int(i) + 1)) << "no headless frame after " << s.event;
    ASSERT_EQ(chart.waitForPicture(headless.frames.at(int(i) + 1).pixels), "")
        << "after " << s.event;
  }
}

// The chart in its window on the first view of the headless run, focused for keys.
void expectFirstView(ChartWindow& chart, const ChartRun& headless) {
  ASSERT_NE(chart.window(), "") << "no mapdeck window; it wrote: "
                                << ScratchDir::read("mapdeck.out");
  ASSERT_EQ(chart.waitForPicture(headless.frames.at(0).pixels), "") << "the first view";
  ASSERT_TRUE(chart.xdotool({"windowfocus", "--sync", chart.window()}));
}

// Skips the test without the X tools; ends it without the national data.
#define NEED_A_DESKTOP_AND_THE_NATIONAL_DATA()                            \
  do {                                                                    \
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})                   \
      if (!toolExists(tool)) GTEST_SKIP() << tool << " is not installed"; \
    if (!requireNationalData({"apt.ldx"})) return;                        \
  } while (false)

TEST(ChartWindow, ShowsTheHeadlessViewAndTakesKeysAndClicksAsTheHeadlessEventsDo) {
  NEED_A_DESKTOP_AND_THE_NATIONAL_DATA();
  ScratchDir dir;
  linkNationalData();

  const std::vector<Step> steps = {
      {"key Up", {"Up"}},
      {"key Alt-R", {"alt+r"}},
      {"key F1", {"F1"}},
      {"key Escape", {"Escape"}},             // closes the help box
      {"click 300 260 right", {}, 300, 260},  // the zoom view there
      {"key Down", {"Down"}},                 // any key leaves the zoom view
  };
  const ChartRun headless = runChart({"KORD"}, eventsOf(steps));
  ASSERT_EQ(headless.program.status, 0) << headless.program.err;
  ASSERT_EQ(headless.frames.size(), steps.size() + 1);
  // Each step changes the picture, so the window cannot pass a step before it has taken it.
  for (size_t i = 1; i < headless.frames.size(); ++i)
    ASSERT_NE(headless.frames.at(int(i)), headless.frames.at(int(i) - 1)) << "step " << i;
  fs::remove_all("frames");
  ScratchDir::write("platform.cfg", "graphics = window\n");

  std::string error;
  XServer server(1280, 1024, error);  // room for the window at scale 2
  ASSERT_EQ(error, "");
  ChartWindow chart("KORD");
  expectFirstView(chart, headless);
  takeSteps(chart, steps, headless);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(chart.xdotool({"key", "Escape"}));
  EXPECT_EQ(chart.exitStatus(), 0);
}

// Ins makes the window the monitor in text mode: the prompt and what is typed there, then
// the chart at the typed airport, all in the one window.
TEST(ChartWindow, InsPromptsInTheChartsOwnWindowAndTheChartComesBackThereAtTheIdent) {
  NEED_A_DESKTOP_AND_THE_NATIONAL_DATA();
  ScratchDir dir;
  linkNationalData();

  const std::vector<Step> steps = {
      {"key Ins", {"Insert"}},
      {"text kbos", {"k", "b", "o", "s"}},
      {"key Enter", {"Return"}},
  };
  const ChartRun headless = runChart({"KORD"}, eventsOf(steps));
  ASSERT_EQ(headless.program.status, 0) << headless.program.err;
  ASSERT_EQ(headless.frames.size(), steps.size() + 1);
  ASSERT_EQ(headless.frames.at(1).pixels, textFrame({{0, 0, "Enter Ident: "}}, 0, 13))
      << "the prompt on the cleared text screen";
  ASSERT_EQ(headless.frames.at(2).pixels, textFrame({{0, 0, "Enter Ident: kbos"}}, 0, 17));
  ASSERT_NE(headless.frames.at(3), headless.frames.at(0)) << "the chart moved to KBOS";
  fs::remove_all("frames");
  ScratchDir::write("platform.cfg", "graphics = window\n");

  std::string error;
  XServer server(1280, 1024, error);
  ASSERT_EQ(error, "");
  ChartWindow chart("KORD");
  expectFirstView(chart, headless);
  takeSteps(chart, steps, headless);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(chart.xdotool({"key", "Escape"}));
  EXPECT_EQ(chart.exitStatus(), 0);
  EXPECT_EQ(ScratchDir::read("mapdeck.out").find("Enter Ident"), std::string::npos)
      << "nothing was prompted in the terminal";
}

// The close button ends the chart as its Escape does, from wherever it is: a box, the zoom
// view and a text prompt each take Escape for themselves, so it cannot be typed as Escape.
TEST(ChartWindow, ItsCloseButtonEndsTheChartAsEscapeDoesFromAnyView) {
  NEED_A_DESKTOP_AND_THE_NATIONAL_DATA();
  const struct Case {
    const char* where;
    std::vector<Step> steps;
  } cases[] = {
      {"the chart", {}},
      {"the help box", {{"key F1", {"F1"}}}},
      {"the zoom view", {{"click 300 260 right", {}, 300, 260}}},
      {"the Ins prompt", {{"key Ins", {"Insert"}}, {"text kb", {"k", "b"}}}},
  };
  std::string error;
  XServer server(1280, 1024, error);
  ASSERT_EQ(error, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ScratchDir dir;
    linkNationalData();
    // The airways the chart shows: Escape deletes their list.
    ScratchDir::write("lastshow.nav", "V6\n");
    const ChartRun headless = runChart({"KORD"}, eventsOf(c.steps));
    ASSERT_EQ(headless.program.status, 0) << headless.program.err;
    fs::remove_all("frames");
    ScratchDir::write("lastshow.nav", "V6\n");
    ScratchDir::write("platform.cfg", "graphics = window\n");

    ChartWindow chart("KORD");
    expectFirstView(chart, headless);
    takeSteps(chart, c.steps, headless);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(server.askToClose(std::stoul(chart.window())));
    EXPECT_EQ(chart.exitStatus(), 0);
    EXPECT_FALSE(fs::exists("lastshow.nav")) << "the shown airways' list is deleted";
  }
}

// When its display goes (the server dies, or drops the chart's connection) or another client
// destroys its window, the chart ends at once as at its fatal errors, from the chart or a
// text prompt alike: the message, status 255 and the shown airways' list deleted, instead of
// hanging in Xlib's exit.
TEST(ChartWindow, EndsAtOnceWithAMessageWhenItsDisplayGoes) {
  NEED_A_DESKTOP_AND_THE_NATIONAL_DATA();
  enum class Loss { ServerKilled, ClientKilled, WindowDestroyed };
  const char* const displayGone = "The window's display went away (X server connection lost)";
  const char* const windowGone = "The window went away (X error: BadWindow";
  const std::vector<Step> insPrompt = {{"key Ins", {"Insert"}}, {"text kb", {"k", "b"}}};
  const struct Case {
    const char* what;
    std::vector<Step> steps;
    Loss loss;
    const char* message;
  } cases[] = {
      {"Xvfb killed under the chart", {}, Loss::ServerKilled, displayGone},
      {"Xvfb killed under the Ins prompt", insPrompt, Loss::ServerKilled, displayGone},
      {"the chart's connection killed by another client", {}, Loss::ClientKilled, displayGone},
      {"the window destroyed by another client", {}, Loss::WindowDestroyed, windowGone},
      {"the window destroyed under the Ins prompt", insPrompt, Loss::WindowDestroyed, windowGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    linkNationalData();
    const ChartRun headless = runChart({"KORD"}, eventsOf(c.steps));
    ASSERT_EQ(headless.program.status, 0) << headless.program.err;
    fs::remove_all("frames");
    ScratchDir::write("lastshow.nav", "V6\n");
    ScratchDir::write("platform.cfg", "graphics = window\n");

    std::string error;
    XServer server(1280, 1024, error);
    ASSERT_EQ(error, "");
    ChartWindow chart("KORD");
    expectFirstView(chart, headless);
    takeSteps(chart, c.steps, headless);
    if (HasFatalFailure()) return;
    if (c.loss == Loss::ServerKilled)
      server.kill();
    else
      ASSERT_TRUE(chart.xdotool(
          {c.loss == Loss::ClientKilled ? "windowkill" : "windowclose", chart.window()}));
    const auto lost = Clock::now();
    EXPECT_EQ(chart.exitStatus(std::chrono::seconds(1)), 255)
        << "it ended within a second; it wrote: " << ScratchDir::read("mapdeck.out");
    EXPECT_LT(Clock::now() - lost, std::chrono::milliseconds(1100));
    EXPECT_NE(ScratchDir::read("mapdeck.out").find(c.message), std::string::npos)
        << ScratchDir::read("mapdeck.out");
    EXPECT_FALSE(fs::exists("lastshow.nav")) << "the shown airways' list is deleted";
  }
}

}  // namespace
