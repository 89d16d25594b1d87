// The library driven headless through a program: events in, one PNG per handled event out.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// Runs the graphics_probe program in a scratch directory and judges it by its exit status, its
// output and the PNG frames it leaves. The fixture writes platform.cfg and the events file before
// each run, since the program reads both at its start. Frame 0 is the picture before the first
// event and frame n the picture after event n, so a test finds the effect of one event by
// comparing neighbouring frames. Frames are decoded to packed RGB and compared by pixel or as a
// whole.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  uint32_t at(int x, int y) const {
    const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
};

// Reads with libpng's simplified interface. A failure is recorded without stopping the test, and
// an unreadable file gives an empty Png.
Png readPng(const std::string& path) {
  Png png;
  // libpng requires the structure zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    ADD_FAILURE() << "cannot read " << path;
    return png;
  }
  // Must come after the begin call, which fills in the file's own format, and before the size is
  // computed: 640 x 480 x 3 = 921600 bytes.
  image.format = PNG_FORMAT_RGB;
  png.width = int(image.width);
  png.height = int(image.height);
  png.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows without padding, which the index in at() relies on.
  if (!png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr))
    ADD_FAILURE() << "cannot decode " << path;
  return png;
}

// Written as 0xRRGGBB, the form at() returns.
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000AA, kLightGrey = 0xAAAAAA;
constexpr uint32_t kYellow = 0xFFFF55, kLightGreen = 0x55FF55, kLightRed = 0xFF5555;

class Headless : public ::testing::Test {
 protected:
  // The events file goes into this directory, so it must exist before run() is called.
  void SetUp() override { std::filesystem::create_directory("frames"); }
  ProgramRun run(const std::string& events) {
    ScratchDir::write("platform.cfg", "graphics = headless frames\n");
    ScratchDir::write("frames/events", events);
    return runProgram("graphics_probe", {}, "", 20000);
  }
  static std::string frame(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "frames/%04d.png", n);
    return name;
  }
  ScratchDir dir;
};

TEST_F(Headless, OneFrameForEachHandledEventThenTheEndAsAtEscape) {
  const ProgramRun r =
      run("key Up\nmove 100 100\nkey Up\nclick 300 300 left\nclick 500 100 right\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The move logs nothing. The closing 011B is not in the script: the target supplies Escape once
  // the events are used up, and that leaves no frame 6.
  EXPECT_EQ(r.out, "key 4800\nkey 4800\nclick 1 at 300 300\nclick 2 at 500 100\nkey 011B\n");
  for (int n = 0; n <= 5; ++n) ASSERT_TRUE(ScratchDir::exists(frame(n))) << n;
  EXPECT_FALSE(ScratchDir::exists(frame(6)));

  const Png first = readPng(frame(0));
  ASSERT_EQ(first.width, 640);
  ASSERT_EQ(first.height, 480);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(first.at(x, 240), x % 4 < 2 ? kWhite : kBlack) << x;
  EXPECT_EQ(first.at(20, 20), kBlack);
  EXPECT_EQ(readPng(frame(1)).at(20, 20), kYellow);
  EXPECT_EQ(readPng(frame(2)).rgb, readPng(frame(1)).rgb);  // a move draws nothing
  // The second rectangle starts at 20 + 30 = 50. Both circles have radius 20, so their rightmost
  // pixels are at 300 + 20 and 500 + 20.
  const Png clicks = readPng(frame(5));
  EXPECT_EQ(clicks.at(50, 20), kYellow);
  EXPECT_EQ(clicks.at(320, 300), kLightGreen);
  EXPECT_EQ(clicks.at(520, 100), kLightRed);
  EXPECT_EQ(readPng(frame(4)).at(520, 100), kBlack);
}

TEST_F(Headless, ABoxAndItsRestoreGiveThePictureBack) {
  const ProgramRun r = run("key Up\nkey F1\nkey Enter\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const Png box = readPng(frame(2));
  EXPECT_EQ(box.at(200, 200), kWhite);
  // Box pixel (2, 45): inside the border and below the text, so it shows the fill.
  EXPECT_EQ(box.at(202, 245), kBlue);
  EXPECT_EQ(readPng(frame(3)).rgb, readPng(frame(1)).rgb);
}

TEST_F(Headless, TextTypedInTextModeAndGraphicsComesBackCleared) {
  const ProgramRun r = run("key Ins\ntext KPAO 7\nkey Enter\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("line KPAO 7\n"), std::string::npos) << r.out;
  // In text mode the picture is the text screen: here blank but for the underline cursor
  // at the top left, in the 400 rows between black bands. Back in graphics the frame is
  // cleared and redrawn.
  for (int n : {1, 2}) {
    const Png text = readPng(frame(n));
    EXPECT_EQ(text.at(3, 40 + 11), kBlack) << n;
    EXPECT_EQ(text.at(3, 40 + 12), kLightGrey) << n;
    EXPECT_EQ(text.at(3, 40 + 15), kLightGrey) << n;
    EXPECT_EQ(text.at(8, 40 + 15), kBlack) << n;
    EXPECT_EQ(text.at(20, 20), kBlack) << n;
  }
  const Png back = readPng(frame(3));
  // The dotted line lit this pixel at the start, and the probe does not draw it again.
  EXPECT_EQ(back.at(0, 240), kBlack);
  int white = 0;
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 60; ++x) white += back.at(x, y) == kWhite;
  // Counts white pixels in a 50 x 10 area rather than comparing glyph shapes, so the test does not
  // depend on the font's exact design.
  EXPECT_GT(white, 20);
}

TEST_F(Headless, ABadEventsLineEndsTheProgramWithItsNumber) {
  const ProgramRun r = run("key Up\nkey Bogus\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.err, "frames/events line 2: unknown key \"Bogus\"\n");
  // The whole script is checked before the first picture is written.
  EXPECT_FALSE(ScratchDir::exists(frame(0)));
}

TEST_F(Headless, WithoutATargetTheProgramSaysHowToSetOne) {
  struct Case {
    const char* config;
    const char* error;
  };
  const Case cases[] = {
      {"",
       "No graphics for the chart: no window system (DISPLAY and WAYLAND_DISPLAY are not "
       "set), and this program was built without the terminal target; set \"graphics = "
       "window\", \"graphics = terminal\" or \"graphics = headless DIR\" in platform.cfg\n"},
      {"graphics = terminal\n",
       "This program was built without the terminal target: set "
       "\"graphics = window\" in platform.cfg\n"},
      {"graphics = window\n",
       "This program was built without the graphics window: set "
       "\"graphics = headless DIR\" in platform.cfg\n"},
      {"graphics = headless nowhere\n", "Cannot read nowhere/events: No such file or directory\n"},
  };
  // With either variable set, the first case would not give its message.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  for (const Case& c : cases) {
    ScratchDir::write("platform.cfg", c.config);
    // Called directly because run() would overwrite platform.cfg.
    const ProgramRun r = runProgram("graphics_probe", {}, "", 20000);
    EXPECT_EQ(r.status, 255) << c.config;
    EXPECT_EQ(r.err, c.error) << c.config;
  }
}

}  // namespace
