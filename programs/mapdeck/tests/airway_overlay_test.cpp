// The airway overlays and the navaid boxes on the headless target over a small fixture: the
// databuild fixture's databases for the look-ups, hand-written chart, airway and
// cross-reference files for the rules. The view of KFIX is 37 / 121, so a position maps to
// x = (123.6 - lon) * 200, y = (39.2 - lat) * 200.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/frame_checks.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace mapdeck::testing {
namespace {

namespace fs = std::filesystem;

struct AirwayLine {
  const char* airway;
  const char* fix;
  float lat, lon;
};

// An airway data file and its index, each airway's lines contiguous.
void writeAirways(const char* dat, const char* idx, const std::vector<AirwayLine>& lines) {
  std::string data, index;
  std::string last;
  for (const AirwayLine& l : lines) {
    if (l.airway != last) {
      char entry[40];
      std::snprintf(entry, sizeof entry, "%-5s %10zu\r\n", l.airway, data.size());
      index += entry;
      last = l.airway;
    }
    char line[80];
    std::snprintf(line, sizeof line, "%-5s %-5s %8.4f %9.4f Y\r\n", l.airway, l.fix, l.lat, l.lon);
    data += line;
  }
  ScratchDir::write(dat, data);
  ScratchDir::write(idx, index);
}

class AirwayOverlay : public ::testing::Test {
 protected:
  static constexpr Pixel kFxa{220, 140}, kFxb{420, 140}, kFxz{520, 340};

  void SetUp() override {
    const std::string built = buildFixtureData(dir_.path().string());
    ASSERT_EQ(built, "") << built;
    ScratchDir::write("apt.loc", "KFIX  37.5000  122.0000 0 1 8683\r\n");
    ScratchDir::write("apt.ldx", "37 122 0\r\n");
    // FXZ is in no database: its box has no data.
    ScratchDir::write("nav.loc",
                      "FXZ  37.5000  121.0000 15\r\n"
                      "FXA  38.5000  122.5000 15\r\n"
                      "FXB  38.5000  121.5000 15\r\n");
    ScratchDir::write("nav.ldx", "37 0\r\n");
    // Three victor airways over the one segment FXA-FXB: their labels fall on one place.
    writeAirways("low.dat", "low.idx",
                 {{"V001", "FXA", 38.5f, 122.5f},
                  {"V001", "FXB", 38.5f, 121.5f},
                  {"V002", "FXA", 38.5f, 122.5f},
                  {"V002", "FXB", 38.5f, 121.5f},
                  {"V003", "FXA", 38.5f, 122.5f},
                  {"V003", "FXB", 38.5f, 121.5f}});
    writeAirways("jet.dat", "jet.idx",
                 {{"J001", "FXA", 38.5f, 122.5f}, {"J001", "FXZ", 37.5f, 121.0f}});
    // V077 is in no index: listed, but nothing is drawn for it.
    ScratchDir::write("nav2low.xrf",
                      "FXA V001 1\r\nFXA V002 1\r\nFXB V001 2\r\nFXA V077 1\r\nFXA V003 1\r\n");
    ScratchDir::write("nav2jet.xrf", "FXA J001 1\r\n");
    // The chart writes "lastshow.nav" through a symbolic link, so the link's target keeps
    // what it last held after the chart deletes the link at its end.
    ScratchDir::write("seen.nav", "");
    fs::create_symlink("seen.nav", "lastshow.nav");
  }

  static std::string at(Pixel p) {
    return "move " + std::to_string(p.x) + " " + std::to_string(p.y);
  }

  ScratchDir dir_;
};

TEST_F(AirwayOverlay, LabelsOnOnePlaceStackTwelvePixelsDown) {
  const ChartRun run = runChart({"KFIX"}, {at(kFxa), "key Alt-V"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  EXPECT_EQ(ScratchDir::read("seen.nav"), "V001\nV002\nV077\nV003\n");
  const Frame& f = run.frames.at(2);
  EXPECT_EQ(f.at(250, 140), 13) << "the line FXA-FXB in the victor colour";
  // One segment: the label at its midpoint (320, 140), the box 13 pixels either side.
  for (int y : {140, 152, 164}) {
    EXPECT_EQ(f.at(307, y + 5), 11) << "box edge at " << y;
    EXPECT_EQ(f.at(333, y + 10), 11) << "box edge at " << y;
    EXPECT_EQ(countColour(f, 308, y + 9, 332, y + 9, 11), 25) << "box filled at " << y;
    EXPECT_GT(countColour(f, 308, y + 1, 332, y + 8, 0), 20) << "the name in black at " << y;
    EXPECT_EQ(countColour(f, 300, y + 11, 340, y + 11, 0), 41) << "the gap below the box at " << y;
  }
  EXPECT_EQ(countColour(f, 300, 176, 340, 190, 11), 0) << "no fourth box: V077 drew nothing";
}

TEST_F(AirwayOverlay, JetRoutesInTheirColourAndARedrawKeepsOnlyTheLastRequest) {
  const ChartRun run =
      runChart({"KFIX"}, {at(kFxa), "key Alt-V", "key Alt-J", "key Up", "key Down"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  EXPECT_EQ(ScratchDir::read("seen.nav"), "J001\n");
  const Frame& jet = run.frames.at(3);
  EXPECT_EQ(jet.at(250, 140), 13) << "the victor airways stay until the next redraw";
  // J001 from (220, 140) to (520, 340): its label at the midpoint (370, 240).
  EXPECT_EQ(jet.at(370 - 13, 240), 10);
  EXPECT_EQ(jet.at(370 - 12, 241), 10) << "filled";
  const Frame& redrawn = run.frames.at(5);
  EXPECT_EQ(redrawn.at(370 - 12, 241), 10) << "the listed jet route is redrawn";
  EXPECT_NE(redrawn.at(250, 140), 13) << "the victor airways are gone";
}

TEST_F(AirwayOverlay, NoAirwaysBoxEmptiesTheListAndRestoresTheChart) {
  ScratchDir::write("lastshow.nav", "V001\n");
  const ChartRun run = runChart({"KFIX"}, {at(kFxz), "key Alt-V", "key Enter", "key Alt-J",
                                           "click 10 10 left", "key Up", "key Down"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  EXPECT_EQ(ScratchDir::read("seen.nav"), "");
  const Frame& before = run.frames.at(1);
  EXPECT_EQ(before.at(250, 140), 13) << "the start's list drawn";
  for (int n : {2, 4}) {
    const Frame& box = run.frames.at(n);
    EXPECT_EQ(box.at(200, 200), 15) << "white edge";
    EXPECT_EQ(box.at(439, 249), 15) << "white edge";
    EXPECT_EQ(box.at(201, 201), 1) << "blue inside";
    EXPECT_GT(countColour(box, 202, 202, 437, 247, 15), 200) << "its two lines";
    EXPECT_EQ(box.at(199, 199), before.at(199, 199));
  }
  EXPECT_NE(run.frames.at(2), run.frames.at(4)) << "\"Victor\" and \"Jet\"";
  EXPECT_EQ(run.frames.at(3), before) << "closed by a key, pixel for pixel";
  EXPECT_EQ(run.frames.at(5), before) << "closed by a button, pixel for pixel";
  EXPECT_NE(run.frames.at(7).at(250, 140), 13) << "the emptied list shows nothing after a redraw";
}

TEST_F(AirwayOverlay, NavaidBoxInTheHalfAwayFromThePointer) {
  const ChartRun run = runChart(
      {"KFIX"}, {at(kFxa), "key Alt-N", "key Enter", at(kFxz), "key Alt-N", "click 10 10 left"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  const Frame& chart = run.frames.at(0);
  const struct {
    int frame, top;
    const char* what;
  } boxes[] = {{2, 250, "FXA in the upper half: the box below"},
               {5, 10, "FXZ in the lower half: the box above"}};
  for (const auto& b : boxes) {
    const Frame& f = run.frames.at(b.frame);
    EXPECT_EQ(f.at(180, b.top), 15) << b.what;
    EXPECT_EQ(f.at(459, b.top + 79), 15) << b.what;
    EXPECT_EQ(f.at(181, b.top + 1), 8) << b.what;
    EXPECT_EQ(f.at(460, b.top + 80), chart.at(460, b.top + 80)) << b.what;
    EXPECT_EQ(f.at(179, b.top), chart.at(179, b.top)) << b.what;
  }
  // FXA's four lines of data and the prompt against FXZ's two lines.
  EXPECT_GT(countColour(run.frames.at(2), 181, 251, 458, 328, 15),
            2 * countColour(run.frames.at(5), 181, 11, 458, 88, 15));
  EXPECT_EQ(run.frames.at(3), chart);
  EXPECT_EQ(run.frames.at(6), chart);
}

TEST_F(AirwayOverlay, KeysAwayFromANavaidDoNothing) {
  const ChartRun run = runChart({"KFIX"}, {"move 223 140", "key Alt-V", "key Alt-J", "key Alt-N"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  for (int n = 2; n <= 4; ++n) EXPECT_EQ(run.frames.at(n), run.frames.at(0)) << n;
}

// Every failure of the overlays: what the chart says, how it ends, and that the list of
// shown airways is gone after a fatal one.
TEST_F(AirwayOverlay, Failures) {
  const struct {
    const char* what;
    const char* missing;  // removed before the run; "lastshow.nav" becomes a directory
    std::vector<std::string> events;
    int status;
    std::string err;
  } cases[] = {
      {"victor airway data",
       "low.dat",
       {at(kFxa), "key Alt-V"},
       255,
       "Can't open low.dat, err=2\n"},
      {"victor airway index",
       "low.idx",
       {at(kFxa), "key Alt-V"},
       255,
       "Can't open low.idx, err=2\n"},
      {"jet route data", "jet.dat", {at(kFxa), "key Alt-J"}, 255, "Can't open jet.dat, err=2\n"},
      {"the list cannot be created",
       "lastshow.nav",
       {at(kFxa), "key Alt-V"},
       255,
       "Error writing lastshow.nav\n"},
      {"navaid index", "nav.idx", {at(kFxa), "key Alt-N"}, 255, "Cant open nav.idx\n"},
      {"navaid data", "nav.dat", {at(kFxa), "key Alt-N"}, 255, "NAV.DAT UNREADABLE\n"},
      {"cross-reference file", "nav2low.xrf", {at(kFxa), "key Alt-V"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool listCase = std::string(c.missing) == "lastshow.nav";
    const std::string kept = std::string(c.missing) + ".kept";
    if (listCase) {
      fs::remove("lastshow.nav");
      fs::create_directories("lastshow.nav/sub");
    } else {
      fs::rename(c.missing, kept);
      ScratchDir::write("lastshow.nav", "V001\n");
    }
    const ChartRun run = runChart({"KFIX"}, c.events);
    EXPECT_EQ(run.program.status, c.status);
    EXPECT_EQ(run.program.err, c.err);
    if (c.status == 0) {
      EXPECT_EQ(run.frames.at(2), run.frames.at(1)) << "nothing drawn";
    }
    if (listCase) {
      fs::remove_all("lastshow.nav");
    } else {
      EXPECT_FALSE(fs::exists("lastshow.nav"));
      fs::rename(kept, c.missing);
    }
  }
}

TEST_F(AirwayOverlay, DamagedCrossReferenceFilesNeverCrash) {
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  const std::string files[] = {garbage, "FXA", "FXA V001",
                               "FXA " + std::string(100000, 'V') + " 1\n",
                               std::string(200000, ' ') + "FXA\tV001\t1"};
  for (const std::string& xrf : files) {
    ScratchDir::write("nav2low.xrf", xrf);
    const ChartRun run = runChart({"KFIX"}, {at(kFxa), "key Alt-V", "key Enter"});
    EXPECT_EQ(run.program.status, 0) << run.program.err;
    EXPECT_FALSE(run.program.timedOut);
  }
}

}  // namespace
}  // namespace mapdeck::testing
