// The terminal target in a real sixel terminal: xterm in its VT340 setting on a virtual X
// server, driven with xdotool and looked at with xwd. Skipped when one of them is missing.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/graphics.h"
#include "mapdeck/tests/chart_frames.h"
#include "platform/graphics/tests/probe_frame.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace platform::graphics;
using Clock = std::chrono::steady_clock;

bool inPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// Starts argv with DISPLAY set (when given) and fd `keep` as descriptor 3.
pid_t start(const std::vector<std::string>& argv, const std::string& display, int keep = -1) {
  pid_t pid = fork();
  if (pid == 0) {
    if (keep >= 0) {
      dup2(keep, 3);
      if (keep != 3) close(keep);
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    unsetenv("NAVSUITE_DISPLAY_FD");
    unsetenv("NAVSUITE_DISPLAY_TTY");
    int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return pid;
}

int run(const std::vector<std::string>& argv, const std::string& display) {
  pid_t pid = start(argv, display);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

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

// A window's picture as xwd writes it (ZPixmap, 24 or 32 bits a pixel).
struct Shot {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[size_t(y * width + x)]; }
};

Shot readXwd(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Shot s;
  if (d.size() < 100) return s;
  auto word = [&](size_t i) {
    const auto* b = reinterpret_cast<const unsigned char*>(d.data() + i * 4);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  };
  const uint32_t headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7),
                 bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
  const size_t start = size_t(headerSize) + size_t(colours) * 12;
  if (bitsPerPixel != 32 || d.size() < start + size_t(bytesPerLine) * height) return s;
  s.width = int(width);
  s.height = int(height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(d.data() + start + y * bytesPerLine + x * 4);
      uint32_t v = byteOrder == 0 ? (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0])
                                  : (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
      s.pixels.push_back({uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    }
  return s;
}

// Pixels of the frame that the shot does not show at its top left (sixel colours are
// whole percents), and the first of them.
int wrongPixels(const Shot& shot, const std::vector<uint8_t>& frame, std::string& first) {
  if (shot.width < kWidth || shot.height < kHeight) return kWidth * kHeight;
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Rgb got = shot.at(x, y), want = kPalette[frame[size_t(y * kWidth + x)]];
      if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3)
        if (wrong++ == 0)
          first = std::to_string(x) + "," + std::to_string(y) + " (" + std::to_string(got.r) +
                  " " + std::to_string(got.g) + " " + std::to_string(got.b) + ")";
    }
  return wrong;
}

bool samePixels(const Shot& a, const Shot& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b)
      return false;
  return true;
}

// Runs argv and gives its standard output.
std::string output(const std::vector<std::string>& argv, const std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return out;
}

class XtermSession {
 public:
  // program: what xterm runs; sixel-probe says its window itself, another is looked for.
  explicit XtermSession(std::vector<std::string> program = {std::string(NAVSUITE_BIN_DIR) +
                                                            "/sixel-probe"}) {
    int fds[2];
    if (pipe(fds) != 0) return;
    xvfb_ = start({"Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                  "", fds[1]);
    close(fds[1]);
    std::string number;
    struct pollfd p {fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) return;
    display_ = ":" + number;
    // 110 x 40 cells of 6 x 13 pixels: the frame fits at its own size above the last row.
    std::vector<std::string> argv = {"xterm", "-ti", "vt340", "-fn", "fixed", "-b", "0",
                                     "-geometry", "110x40+0+0", "-e"};
    argv.insert(argv.end(), program.begin(), program.end());
    xterm_ = start(argv, display_);
    const bool probe = program.front().ends_with("/sixel-probe");
    eventually([&] {
      if (probe) {
        if (!lines("probe.ready").empty()) window_ = lines("probe.ready").front();
      } else {
        std::string found = output({"xdotool", "search", "--class", "XTerm"}, display_);
        window_ = found.substr(0, found.find('\n'));
      }
      return !window_.empty();
    }, 10000);
  }
  ~XtermSession() {
    stop(xterm_);
    stop(xvfb_);
  }
  bool ready() const { return !window_.empty(); }
  const std::string& display() const { return display_; }

  Shot shot() {
    run({"xwd", "-id", window_, "-nobdrs", "-silent", "-out", "shot.xwd"}, display_);
    return readXwd("shot.xwd");
  }
  // A key typed into xterm, waited for until the probe has handled it.
  bool key(const std::string& name) {
    const size_t before = lines("keys.log").size();
    run({"xdotool", "key", name}, display_);
    return eventually([&] { return lines("keys.log").size() > before; });
  }
  void pointerAt(int x, int y) {
    run({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y)},
        display_);
  }
  void click() { run({"xdotool", "click", "1"}, display_); }
  bool ended() {
    return eventually([&] { return waitpid(xterm_, nullptr, WNOHANG) == xterm_; }) &&
           (xterm_ = -1, true);
  }

 private:
  pid_t xvfb_ = -1, xterm_ = -1;
  std::string display_, window_;
};

TEST(XtermSixel, ShowsTheFrameTakesKeysAndAPixelClickAndGivesTheTextBack) {
  for (const char* tool : {"Xvfb", "xterm", "xdotool", "xwd"})
    if (!inPath(tool)) GTEST_SKIP() << tool << " is not installed";
  ScratchDir dir;
  XtermSession x;
  ASSERT_TRUE(x.ready()) << "the probe did not start in xterm";
  x.pointerAt(300, 300);  // the keyboard follows the pointer
  const Shot text = x.shot();
  ASSERT_GT(text.width, 0);

  ASSERT_TRUE(x.key("d"));
  const std::vector<uint8_t> frame = probeFrame(1);
  int wrong = -1;
  std::string first;
  EXPECT_TRUE(eventually([&] { return (wrong = wrongPixels(x.shot(), frame, first)) == 0; }))
      << wrong << " pixels differ from the frame, the first at " << first;

  x.pointerAt(100, 50);
  x.click();
  ASSERT_TRUE(x.key("m"));
  EXPECT_EQ(lines("keys.log").back(), "326D x=100 y=50 buttons=0 presses=1 at 100,50");

  ASSERT_TRUE(x.key("h"));
  EXPECT_TRUE(eventually([&] { return samePixels(x.shot(), text); }))
      << "the text screen is not as it was";
  ASSERT_TRUE(x.key("q"));
  EXPECT_TRUE(x.ended());
}

namespace chart {

namespace fs = std::filesystem;

// The chart itself: mapdeck in xterm shows the view it draws on the headless target.
TEST(XtermSixel, TheChartInXtermIsTheHeadlessView) {
  for (const char* tool : {"Xvfb", "xterm", "xdotool", "xwd"})
    if (!inPath(tool)) GTEST_SKIP() << tool << " is not installed";
  const fs::path data = NAVSUITE_RUN_DIR;
  if (!fs::exists(data / "apt.ldx")) GTEST_SKIP() << "no national data in " << data;
  ScratchDir dir;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), entry.path().filename());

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
  int wrong = -1;
  std::string first;
  EXPECT_TRUE(eventually([&] { return (wrong = wrongPixels(x.shot(), view, first)) == 0; }, 10000))
      << wrong << " pixels differ from the headless view, the first at " << first;
  run({"xdotool", "key", "Escape"}, x.display());
  EXPECT_TRUE(x.ended());
}

// The shell's F8 in a terminal: the chart over the form, then the form as it was.
TEST(XtermSixel, PlandeskF8ShowsTheChartInTheSameTerminalAndGivesTheFormBack) {
  for (const char* tool : {"Xvfb", "xterm", "xdotool", "xwd"})
    if (!inPath(tool)) GTEST_SKIP() << tool << " is not installed";
  const fs::path data = NAVSUITE_RUN_DIR;
  if (!fs::exists(data / "apt.ldx") || !fs::exists(data / "amfl.scd"))
    GTEST_SKIP() << "no national data in " << data;
  ScratchDir dir;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), entry.path().filename());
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
    Shot a = x.shot();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return a.width > 0 && samePixels(a, x.shot());
  };
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(eventually(steady, 10000));
  run({"xdotool", "key", "Home", "Tab"}, x.display());
  run({"xdotool", "type", "KORD"}, x.display());
  // The cursor where the shell puts it back after a child: the first field.
  run({"xdotool", "key", "Home"}, x.display());
  ASSERT_TRUE(eventually(steady, 10000));
  const Shot form = x.shot();

  run({"xdotool", "key", "F8"}, x.display());
  int wrong = -1;
  std::string first;
  EXPECT_TRUE(eventually([&] { return (wrong = wrongPixels(x.shot(), view, first)) == 0; }, 15000))
      << wrong << " pixels differ from the headless view, the first at " << first;
  run({"xdotool", "key", "Escape"}, x.display());
  EXPECT_TRUE(eventually([&] { return samePixels(x.shot(), form); }, 10000))
      << "the form is not as it was";
}

}  // namespace chart

}  // namespace
