// The chart on the headless target over a small fixture: the databuild fixture's airport
// database for the look-ups, hand-written chart files for the points. Expected pixels come
// from the projection's formula in exact arithmetic, written here, not from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/frame_checks.h"
#include "mapdeck/tests/text_frames.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace mapdeck::testing {
namespace {

// Gives each test its own scratch directory with a fixture database, a handful of chart points and
// no flight. Tests then run mapdeck with a list of events; frame 0 is the first drawing and frame
// n the picture after event n. In the view 37 / 121 a degree is 200 pixels, with meridian 122 at x
// 320 and parallel 38 at y 240, which puts KFIX at about (320, 340).
class ChartHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string built = buildFixtureData(dir_.path().string());
    ASSERT_EQ(built, "") << built;
    // KREN is placed where the database has it, because the Ins test looks it up there and then
    // expects its symbol at the same position on the chart.
    aerodata::LoadedAirport reno;
    ASSERT_TRUE(aerodata::findAirport("KREN", reno).found);
    renoLat_ = reno.airport.latitude;
    renoLon_ = reno.airport.longitude;
    // The view of KFIX (37.5 N 122 W) is 37 / 121: latitudes 36.85-39.1, longitudes 120.55-123.45.
    // Each row ends west of every view with an airport at 124.9, as the national rows do.
    std::string loc = "\r\n", ldx;
    struct A {
      const char* ident;
      float lat, lon;
      int priv, blue, runway;
    };
    std::vector<A> airports = {{"PRV1", 37.25f, 122.75f, 1, 0, 4000},
                               {"KFIX", 37.5f, 122.0f, 0, 1, 8683},
                               {"Z37", 37.5f, 124.9f, 0, 0, 3000},
                               {"PUB1", 38.0f, 121.5f, 0, 0, 1500},
                               {"Z38", 38.5f, 124.9f, 0, 0, 3000}};
    airports.push_back({"KREN", renoLat_, renoLon_, 0, 0, 9000});
    // Airports of one whole-degree cell must stand next to each other, since the index gives only
    // the offset where a cell begins. Whole latitude comes first, then longitude, so KFIX and PRV1
    // (both 37 / 122) share one index line.
    std::sort(airports.begin(), airports.end(), [](const A& a, const A& b) {
      return int(a.lat) != int(b.lat) ? int(a.lat) < int(b.lat) : a.lon < b.lon;
    });
    // No cell has negative degrees, so the first airport is sure to open one.
    std::pair<int, int> last{-1, -1};
    for (const A& a : airports) {
      // The offset is the length of loc before the cell's first row is appended. The file opens
      // with a two-byte blank line, so the first offset is 2, and each row with a four-digit
      // runway length adds 34 bytes.
      if (std::pair<int, int>{int(a.lat), int(a.lon)} != last) {
        last = {int(a.lat), int(a.lon)};
        ldx += std::to_string(last.first) + " " + std::to_string(last.second) + " " +
               std::to_string(loc.size()) + "\r\n";
      }
      char line[80];
      std::snprintf(line, sizeof line, "%-4s %8.4f %9.4f %d %d %d\r\n", a.ident, a.lat, a.lon,
                    a.priv, a.blue, a.runway);
      loc += line;
    }
    ScratchDir::write("apt.loc", loc);
    ScratchDir::write("apt.ldx", ldx);
    ScratchDir::write("nav.loc", "FXA  38.5000  122.5000 15\r\n");
    ScratchDir::write("nav.ldx", "38 0\r\n");
    // Tests without a route rely on both files being absent; writeRoute creates them when a test
    // wants a flight.
    std::remove("origdest.$$$");
    std::remove("route$$$.$$$");
  }

  // Writes a flight from KFIX to KDST, 1.25 degrees north and 1.25 degrees east, so that its
  // direct course is a 45-degree diagonal on the screen. The optional waypoints cover three cases:
  // an intersection whose ident starts with a letter, one that starts with a digit, and a navaid.
  // Must run before runChart, as mapdeck reads the files from the directory.
  void writeRoute(bool withWaypoints) {
    ScratchDir::write(
        "origdest.$$$",
        "KFIX FIXTURE INTL                           FIXTURE CITY               CA\r\n"
        "KFIX OAK  37.5000 122.0000  14    13 118.85\r\n"
        "KDST DESTINATION                            DEST CITY                  CA\r\n"
        "KDST OAK  38.7500 120.7500  14   125 133.90\r\n");
    if (withWaypoints)
      ScratchDir::write("route$$$.$$$",
                        "WESTY 38.0000 122.5000 Y RP REPORTING POINT\r\n"
                        "12345 37.9000 121.9000 Y RP DIGITS\r\n"
                        "FXB   37.7500 121.2500 Y 114.10 FIXTURE B           CA VORDME H  15\r\n");
  }

  // Lives as long as the test, so the files written in SetUp are still there for every run the
  // test makes.
  ScratchDir dir_;
  float renoLat_ = 0, renoLon_ = 0;
};

TEST_F(ChartHeadless, FirstDrawingHasGridPointsAndLegendInTheirColours) {
  const ChartRun run = runChart({"kfix"}, {});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_TRUE(run.frames.count(0)) << "no first drawing";
  const Frame& f = run.frames.at(0);
  expectAirport(f, normalPixel(37, 121, 37.5f, 122.0f), 9, "KFIX (tower: light blue)");
  expectAirport(f, normalPixel(37, 121, 38.0f, 121.5f), 15, "PUB1");
  expectNoAirport(f, normalPixel(37, 121, 37.25f, 122.75f), "PRV1 (private)");
  expectNavaid(f, normalPixel(37, 121, 38.5f, 122.5f), 15, "FXA");
  // Dotted whole-degree lines in dark grey, nothing beside them.
  for (int x : {120, 320, 520}) {
    // The lines are dotted, so only a minimum of dark grey pixels is asked for on the line, while
    // the neighbouring column must have none; a line one pixel off fails both checks.
    EXPECT_GT(countColour(f, x, 300, x, 330, 8), 10) << "meridian " << x;
    EXPECT_EQ(countColour(f, x + 1, 300, x + 1, 330, 8), 0) << "beside meridian " << x;
  }
  for (int y : {40, 240, 440}) {
    EXPECT_GT(countColour(f, 560, y, 600, y, 8), 10) << "parallel " << y;
    EXPECT_EQ(countColour(f, 560, y + 1, 600, y + 1, 8), 0) << "beside parallel " << y;
  }
  EXPECT_EQ(countColour(f, 0, 240, 19, 240, 8), 0) << "parallels start at x 20";
  EXPECT_GT(countColour(f, 20, 240, 39, 240, 8), 5) << "parallels start at x 20";
  EXPECT_GT(countColour(f, 0, 425, 30, 440, 15), 5) << "latitude label above y 440";
  EXPECT_GT(countColour(f, 250, 459, 390, 479, 15), 20) << "legend";
}

// Longitudes are counted westwards, so Left raises the reference and Right lowers it. The
// reference goes 121, 123, 67 with the two Shift-Left, then 123, 122, 121 with the three Right.
// Without the wrap it would go 123, 125, 124, 123, 122 and the last frame would differ from the
// first.
TEST_F(ChartHeadless, KeysMoveTheViewAndWrapItsReferences) {
  const ChartRun run = runChart({"KFIX"}, {"key Up", "key Down", "key Shift-Left", "key Shift-Left",
                                           "key Right", "key Right", "key Right"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 8u);
  expectAirport(run.frames.at(1), normalPixel(38, 121, 38.0f, 121.5f), 15, "PUB1 one degree north");
  EXPECT_EQ(run.frames.at(2), run.frames.at(0)) << "Up then Down";
  EXPECT_NE(run.frames.at(4), run.frames.at(0)) << "123 + 2 wraps to 67";
  EXPECT_EQ(run.frames.at(7), run.frames.at(0)) << "67 - 1 wraps to 123, then 122, 121";
}

// Each Alt-R raises the least runway length by a step and the fifth returns to the start, so the
// Alt-P that follows acts on an unfiltered chart. PUB1 with its 1500 feet is gone from the first
// step on.
TEST_F(ChartHeadless, FiltersHideAirportsAndNameThemselves) {
  const ChartRun run = runChart(
      {"KFIX"}, {"key Alt-R", "key Alt-R", "key Alt-R", "key Alt-R", "key Alt-R", "key Alt-P"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 7u);
  expectNoAirport(run.frames.at(1), normalPixel(37, 121, 38.0f, 121.5f), "PUB1 below 2000 feet");
  expectAirport(run.frames.at(1), normalPixel(37, 121, 37.5f, 122.0f), 9, "KFIX");
  expectNoAirport(run.frames.at(4), normalPixel(37, 121, 37.5f, 122.0f), "KFIX below 5000 feet");
  // No airport of the view has a runway between 2000 and 3000 feet, so the symbols are the same in
  // both frames and the difference has to come from the legend.
  EXPECT_NE(run.frames.at(1), run.frames.at(2)) << "the legend names each threshold";
  EXPECT_EQ(run.frames.at(5), run.frames.at(0)) << "five times Alt-R is back to 1000 feet";
  expectAirport(run.frames.at(6), normalPixel(37, 121, 37.25f, 122.75f), 15,
                "PRV1 with private airports");
  expectNoAirport(run.frames.at(6), normalPixel(37, 121, 37.5f, 122.0f), "KFIX (public)");
}

// The route is on the chart so that closing the box has more to bring back than grid and symbols.
// The box covers x 40-439 and y 50-299; (441, 301) lies just outside its corner and must keep the
// chart's pixel. It is opened twice because a key and a mouse button are both ways to close it.
TEST_F(ChartHeadless, HelpBoxAndItsRestorePixelForPixel) {
  writeRoute(true);
  const ChartRun run = runChart({"KFIX"}, {"key F1", "key Enter", "key F1", "click 600 400 left"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 5u);
  const Frame& box = run.frames.at(1);
  EXPECT_EQ(box.at(40, 50), 15) << "white edge";
  EXPECT_EQ(box.at(439, 299), 15) << "white edge";
  EXPECT_EQ(box.at(41, 51), 4) << "red inside";
  EXPECT_GT(countColour(box, 45, 51, 435, 280, 15), 500) << "the help lines";
  EXPECT_EQ(box.at(441, 301), run.frames.at(0).at(441, 301));
  EXPECT_EQ(run.frames.at(2), run.frames.at(0)) << "closed by a key";
  EXPECT_EQ(run.frames.at(4), run.frames.at(0)) << "closed by the left button";
}

// A script that ends while a box or the zoom view waits still ends the program: the box
// takes the first Escape, the chart the next. The last frame is the last event's, the box
// or the zoom view, not what the closing Escapes leave.
TEST_F(ChartHeadless, AScriptEndingInsideABoxOrTheZoomEndsShowingIt) {
  const Pixel kfix = normalPixel(37, 121, 37.5f, 122.0f);
  const std::string zoomAtKfix =
      "click " + std::to_string(kfix.x) + " " + std::to_string(kfix.y) + " right";
  for (const std::string& last : {std::string("key F1"), zoomAtKfix}) {
    const ChartRun run = runChart({"KFIX"}, {last});
    EXPECT_EQ(run.program.status, 0) << last << ": " << run.program.err;
    EXPECT_FALSE(run.program.timedOut) << last;
    // Exactly the first drawing and the one event's frame: the Escapes that close the program must
    // not add or overwrite a picture.
    ASSERT_EQ(run.frames.size(), 2u) << last;
    const Frame& shown = run.frames.rbegin()->second;
    EXPECT_EQ(run.frames.rbegin()->first, 1) << last;
    if (last == "key F1") {
      EXPECT_EQ(shown.at(41, 51), 4) << "the help box's red";
    } else {
      EXPECT_EQ(shown.at(319, 239), 9) << "KFIX at the zoom's centre";
      // The zoom view has 400 pixels to a degree. With 38 / 122 at (320, 40), PUB1, half a degree
      // east on the same parallel, comes out at about (520, 40).
      expectAirport(shown, zoomPixel(320, 40, 38, 122, 38.0f, 121.5f), 15, "PUB1 in the zoom");
    }
  }
}

// In the zoom view a left click shows the airport under the pointer: the right click's own
// frame is the zoom view without the box, the left click's frame the box over it.
TEST_F(ChartHeadless, TheZoomsFrameComesBeforeTheBoxOfTheNextClick) {
  // The shorter script ends in the zoom view, so its frame 1 shows what that view looks like with
  // no later click to disturb it. If the longer run saved its picture only when the next event
  // arrived and had been handled, its frame 1 would already contain the box.
  const Pixel kfix = normalPixel(37, 121, 37.5f, 122.0f);
  const ChartRun zoomOnly = runChart(
      {"KFIX"}, {"click " + std::to_string(kfix.x) + " " + std::to_string(kfix.y) + " right"});
  const ChartRun run = runChart(
      {"KFIX"}, {"click " + std::to_string(kfix.x) + " " + std::to_string(kfix.y) + " right",
                 "click 319 239 left"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_TRUE(run.frames.count(1) && run.frames.count(2) && zoomOnly.frames.count(1));
  EXPECT_EQ(run.frames.at(1), zoomOnly.frames.at(1)) << "the right click's frame is the zoom view";
  EXPECT_NE(run.frames.at(2), run.frames.at(1)) << "the left click's frame shows the box";
}

// A frame that cannot be written ends the chart with its message and status 255; the
// frames before it stay whole.
TEST_F(ChartHeadless, AFrameThatCannotBeWrittenEndsTheChartWith255) {
  // A directory with the frame's name makes the write fail. It has to be made in prepare, because
  // runChart empties frames/ first. readFrame cannot read a directory as a picture either, so
  // number 1 stays out of run.frames.
  const ChartRun run = runChart({"KFIX"}, {"key Up", "key Down", "key Up"},
                                [] { std::filesystem::create_directory("frames/0001.png"); });
  EXPECT_EQ(run.program.status, 255);
  EXPECT_FALSE(run.program.timedOut);
  EXPECT_NE(run.program.err.find("frames/0001.png"), std::string::npos) << run.program.err;
  EXPECT_TRUE(run.frames.count(0)) << "the first drawing was written";
  EXPECT_FALSE(run.frames.count(2)) << "nothing after the failed frame";
}

// A text prompt takes Escape as clearing what was typed, so there the script's end cannot
// be typed as Escape; its last frame is the prompt.
TEST_F(ChartHeadless, AScriptEndingInsideAPromptEndsShowingIt) {
  // Each case pairs a script with the one line the screen must show at its end. The cursor is
  // expected right behind that line, so its column is the text's length, such as 13 for the empty
  // ident prompt.
  const struct {
    std::vector<std::string> events;
    std::string shown;
  } cases[] = {
      {{"key Ins"}, "Enter Ident: "},
      {{"key Ins", "text kf"}, "Enter Ident: kf"},
      {{"key F2", "text pax"}, "Enter Search data: pax"},
  };
  for (const auto& c : cases) {
    const ChartRun run = runChart({"KFIX"}, c.events);
    EXPECT_EQ(run.program.status, 0) << c.shown << ": " << run.program.err;
    EXPECT_FALSE(run.program.timedOut) << c.shown;
    ASSERT_FALSE(run.frames.empty()) << c.shown;
    // The last frame's number equals the number of events, so the end of the script has produced
    // no picture of its own.
    EXPECT_EQ(run.frames.rbegin()->first, int(c.events.size())) << c.shown;
    EXPECT_EQ(run.frames.rbegin()->second.pixels,
              textFrame({{0, 0, c.shown}}, 0, int(c.shown.size())))
        << c.shown;
  }
}

// The points are chosen so that single pixels can be tested: KFIX is at about (320, 340), KDST at
// (570, 90) and WESTY at (220, 240), which makes both the direct course and the first leg exact
// diagonals. Colour 12 is the direct course, colour 11 the route with its triangles and idents.
TEST_F(ChartHeadless, RouteWithIntersectionTriangles) {
  writeRoute(true);
  const ChartRun run = runChart({"KFIX"}, {});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  const Frame& f = run.frames.at(0);
  const Pixel origin = normalPixel(37, 121, 37.5f, 122.0f),
              destination = normalPixel(37, 121, 38.75f, 120.75f);
  const Pixel westy = normalPixel(37, 121, 38.0f, 122.5f),
              fxb = normalPixel(37, 121, 37.75f, 121.25f);
  const Pixel digits = normalPixel(37, 121, 37.9f, 121.9f);
  // The direct course at 45 degrees: every pixel of the diagonal is on it.
  ASSERT_EQ(destination.x - origin.x, origin.y - destination.y);
  EXPECT_EQ(f.at((origin.x + destination.x) / 2, (origin.y + destination.y) / 2), 12)
      << "direct course";
  // Guards the next check: only on a true diagonal is the pixel 20 left and 20 up from the origin
  // sure to be on the leg.
  ASSERT_EQ(origin.x - westy.x, origin.y - westy.y);
  EXPECT_EQ(f.at(origin.x - 20, origin.y - 20), 11) << "first leg";
  EXPECT_EQ(f.at(westy.x, westy.y + 2), 11) << "WESTY's triangle";
  EXPECT_EQ(f.at(westy.x - 3, westy.y + 3), 11) << "WESTY's triangle";
  EXPECT_GT(countColour(f, westy.x - 15, westy.y + 6, westy.x + 15, westy.y + 16, 11), 10)
      << "WESTY's ident";
  // The probed pixel is the one that WESTY's triangle covers, 3 left and 3 down from the point.
  // The legs pass above it here, so colour 11 could only come from a triangle.
  EXPECT_NE(f.at(digits.x - 3, digits.y + 3), 11)
      << "no triangle for an ident starting with a digit";
  EXPECT_NE(f.at(fxb.x - 3, fxb.y + 3), 11) << "no triangle for a navaid";
  EXPECT_EQ(f.at(fxb.x, fxb.y), 11) << "the route reaches FXB";
}

// origdest.$$$ alone is a valid flight: the course between its two ends is drawn, and no pixel of
// the whole frame may have the route's colour.
TEST_F(ChartHeadless, WithoutTheRouteFileOnlyTheDirectCourse) {
  writeRoute(false);
  const ChartRun run = runChart({"KFIX"}, {});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  const Frame& f = run.frames.at(0);
  const Pixel origin = normalPixel(37, 121, 37.5f, 122.0f),
              destination = normalPixel(37, 121, 38.75f, 120.75f);
  EXPECT_EQ(f.at((origin.x + destination.x) / 2, (origin.y + destination.y) / 2), 12);
  EXPECT_EQ(countColour(f, 0, 0, 639, 479, 11), 0) << "no route legs";
}

// Clicking KFIX's pixel gives a centre of 37.5 / 122. Rounding makes the reference 38 / 122, which
// then lies (38 - 37.5) * 400 = 200 pixels above the centre row 240, at y 40. Frames 2 and 3 must
// both equal the first drawing, the latter because a click with both buttons is ignored.
TEST_F(ChartHeadless, ZoomAtAPixelAndBack) {
  writeRoute(true);
  const Pixel kfix = normalPixel(37, 121, 37.5f, 122.0f);
  const ChartRun run = runChart(
      {"KFIX"}, {"click " + std::to_string(kfix.x) + " " + std::to_string(kfix.y) + " right",
                 "key Enter", "click 100 100 both"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 4u);
  const Frame& zoom = run.frames.at(1);
  // KFIX's pixel is 37.5 N 122 W: the reference 38 / 122 lands at (320, 40), KFIX at the centre.
  expectAirport(zoom, zoomPixel(320, 40, 38, 122, 37.5f, 122.0f), 9, "KFIX in the zoom");
  EXPECT_EQ(zoom.at(319, 239), 9) << "at the centre";
  expectAirport(zoom, zoomPixel(320, 40, 38, 122, 38.0f, 121.5f), 15, "PUB1 in the zoom");
  EXPECT_GT(countColour(zoom, 320, 100, 320, 200, 9), 20) << "meridian 122 dotted in light blue";
  EXPECT_GT(countColour(zoom, 400, 40, 500, 40, 9), 20) << "parallel 38";
  // Ticks are tested 40 pixels from the crossing at (320, 40), which is a tenth of a degree at
  // this scale, and 5 pixels to the side of the line so that the dots of the line itself cannot
  // satisfy the check.
  EXPECT_EQ(zoom.at(315, 80), 12) << "tick on the meridian at y 80";
  EXPECT_EQ(zoom.at(325, 80), 12);
  EXPECT_EQ(zoom.at(360, 35), 12) << "tick on the parallel at x 360";
  EXPECT_EQ(countColour(zoom, 0, 0, 639, 479, 11), 0) << "no route in the zoom";
  EXPECT_EQ(run.frames.at(2), run.frames.at(0))
      << "a key returns to the normal view with the route";
  EXPECT_EQ(run.frames.at(3), run.frames.at(0)) << "both buttons do nothing";
}

TEST_F(ChartHeadless, InsMovesToATypedIdent) {
  const ChartRun run = runChart({"KFIX"}, {"key Ins", "text kren", "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_TRUE(run.frames.count(3));
  // The view's reference is the position rounded to whole degrees, less one: 37.5 / 122.0 gives 37
  // / 121. KREN's is computed from the database position, so the test holds wherever the fixture
  // puts it.
  const int viewLat = static_cast<int>(std::trunc(renoLat_ + 0.5 - 1)),
            viewLon = static_cast<int>(std::trunc(renoLon_ + 0.5 - 1));
  expectAirport(run.frames.at(3), normalPixel(viewLat, viewLon, renoLat_, renoLon_), 15, "KREN");
}

// Moves files aside for one case and brings them back.
class ScopedRemoval {
 public:
  // The names are relative, so the object must be made and destroyed while the scratch directory
  // is the current one. A name without a file is passed over, as the result of rename is not
  // looked at.
  explicit ScopedRemoval(const std::vector<const char*>& names) : names_(names) {
    for (const char* n : names_) std::rename(n, (std::string(n) + ".aside").c_str());
  }
  ~ScopedRemoval() {
    for (const char* n : names_) std::rename((std::string(n) + ".aside").c_str(), n);
  }

 private:
  std::vector<const char*> names_;
};

// Each case is a whole start of mapdeck with no events: its arguments, the file taken away, and
// the exact status, standard output and error text. Wrong argument counts and an unknown ident end
// with status 0, and so does a missing index file, whereas a missing location file or airport
// index gives 255.
TEST(ChartFailures, MessagesAndStatuses) {
  ScratchDir dir;
  ASSERT_EQ(buildFixtureData(dir.path().string()), "");
  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> remove;
    int status;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {{}, {}, 0, "Usage mapdeck ident\n", ""},
      {{"a", "b"}, {}, 0, "Usage mapdeck ident\n", ""},
      {{"kzzz"}, {}, 0, "", "KZZZ is an unknown ident\n"},
      {{"KFIX"}, {"nav.ldx"}, 0, "", "NO nav.ldx\n"},
      {{"KFIX"}, {"apt.ldx"}, 0, "", "NO APT.LDX\n"},
      {{"KFIX"}, {"apt.loc"}, 255, "", "NO apt.loc\n"},
      {{"KFIX"}, {"nav.loc"}, 255, "", "NO nav.loc\n"},
      {{"KFIX"}, {"apt.idx"}, 255, "", "Cant open apt.idx\n"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that the file is back before the next case takes another one
    // away.
    ScopedRemoval removed(c.remove);
    // Written afresh for each case, since some of the runs delete it.
    ScratchDir::write("lastshow.nav", "V016\n");
    const ChartRun run = runChart(c.args, {});
    EXPECT_EQ(run.program.status, c.status) << c.err;
    EXPECT_EQ(run.program.out, c.out) << c.err;
    EXPECT_EQ(run.program.err, c.err);
    // The chart's fatal errors delete the shown airways; the start-up refusals do not.
    EXPECT_EQ(ScratchDir::exists("lastshow.nav"),
              c.status != 255 || c.err == std::string("Cant open apt.idx\n"))
        << c.err;
  }
}

}  // namespace
}  // namespace mapdeck::testing

namespace mapdeck::testing {
namespace {

// The second Enter only dismisses the message. Up and Down then make the chart redraw from its
// stored reference, so a view changed behind an unchanged picture would show in the last frame.
TEST_F(ChartHeadless, AnUnknownIdentAtInsLeavesTheView) {
  const ChartRun run =
      runChart({"KFIX"}, {"key Ins", "text KZZZ", "key Enter", "key Enter", "key Up", "key Down"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_FALSE(run.frames.empty());
  EXPECT_EQ(run.frames.rbegin()->second, run.frames.at(0));
}

// In text mode every event leaves the text screen as its frame; each dialog starts on a
// cleared screen with the cursor at the top left, whatever the one before it left there.
TEST_F(ChartHeadless, TextDialogsLeaveTheirTextScreenAsTheFrameOfEachEvent) {
  const ChartRun run =
      runChart({"KFIX"}, {"key Ins", "text kzzz", "key Enter", "key Up", "key F2", "text paxton",
                          "key Enter", "key Up", "key Ins", "text kren", "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  // Checked for all twelve frames first, because at() throws on a number that is not in the map.
  for (int n = 0; n <= 11; ++n) ASSERT_TRUE(run.frames.count(n)) << "frame " << n;
  const std::vector<std::uint8_t> prompt = textFrame({{0, 0, "Enter Ident: "}}, 0, 13);
  EXPECT_EQ(run.frames.at(1).pixels, prompt) << "the prompt";
  EXPECT_EQ(run.frames.at(2).pixels, textFrame({{0, 0, "Enter Ident: kzzz"}}, 0, 17)) << "typed";
  // The message starts in column 29 of row 24 and is 38 characters long, which leaves the cursor
  // in column 67.
  EXPECT_EQ(run.frames.at(3).pixels, textFrame({{0, 0, "Enter Ident: kzzz"},
                                                {24, 29, "KZZZ not found.  Hit any key to return"}},
                                               24, 67))
      << "not found";
  // The key was Up, so equality with the first drawing also shows that the key which closes a
  // dialog does not move the chart.
  EXPECT_EQ(run.frames.at(4), run.frames.at(0)) << "a key returns to the chart";
  EXPECT_EQ(run.frames.at(5).pixels, textFrame({{0, 0, "Enter Search data: "}}, 0, 19))
      << "the search prompt";
  // The listing: its first line, and the closing line between its triangles.
  const std::vector<std::uint8_t> listing =
      textFrame({{0, 0, "Searching PAXTON"}, {24, 29, "\x10Hit Any Key to Return\x11"}}, 24, 52);
  // Only the rows known in advance are compared; the rows between them hold the matches, which
  // depend on the database. Row 1 of the expected screen is blank, so any difference there means
  // that something was listed.
  EXPECT_EQ(textRows(run.frames.at(7).pixels, 0, 0), textRows(listing, 0, 0));
  EXPECT_EQ(textRows(run.frames.at(7).pixels, 24, 24), textRows(listing, 24, 24));
  EXPECT_NE(textRows(run.frames.at(7).pixels, 1, 1), textRows(listing, 1, 1)) << "a match listed";
  EXPECT_EQ(run.frames.at(8), run.frames.at(0));
  EXPECT_EQ(run.frames.at(9).pixels, prompt) << "the second Ins starts on a cleared screen";
  EXPECT_NE(run.frames.at(11), run.frames.at(0)) << "the chart at KREN";
}

// Each entry replaces one file: rows cut short, letters in place of numbers, offsets that are
// negative or far beyond the end, and values too large for a float (1e39) or a 32-bit integer. The
// script moves, zooms and returns so that the files are used for several views. What the pictures
// show is not checked, only that all four arrive and the program ends normally.
TEST_F(ChartHeadless, DamagedChartFilesNeitherCrashNorHang) {
  const char* damaged[][2] = {
      {"apt.loc", "\r\nKFIX 37.5\r\n"},
      {"apt.loc", "\r\nKFIX 37.5 122.0 0 1 x\r\nPUB1 38.0 121.5 0 0 1500\r\n"},
      {"apt.ldx", "37 121 999999999\r\n38 121 -4\r\n37 x 2\r\n"},
      {"apt.ldx", "37 122 2147483647\r\n"},
      {"nav.loc", "FXA 38.5\r\n"},
      {"nav.ldx", "36 123456789\r\n"},
      {"nav.loc", "FXA  38.5000  1e39 15\r\nFXB 38.6 122.1 99999999999\r\n"},
  };
  for (const auto& [name, text] : damaged) {
    // The file is put back after the run, so the next entry is tested with one damaged file and
    // not with the sum of the earlier ones.
    const std::string before = ScratchDir::read(name);
    ScratchDir::write(name, text);
    const ChartRun run = runChart({"KFIX"}, {"key Up", "click 300 300 right", "key Enter"});
    EXPECT_EQ(run.program.status, 0) << name << ": " << text << run.program.err;
    EXPECT_FALSE(run.program.timedOut);
    EXPECT_EQ(run.frames.size(), 4u) << name;
    ScratchDir::write(name, before);
  }
}

TEST(ChartGraphics, NoGraphicsTargetEndsWithItsReason) {
  ScratchDir dir;
  ASSERT_EQ(buildFixtureData(dir.path().string()), "");
  ScratchDir::write("platform.cfg", "graphics = headless missing-dir\n");
  // Started directly, because runChart would overwrite platform.cfg and create the directory that
  // has to be missing.
  const ProgramRun run = runProgram("mapdeck", {"KFIX"});
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("missing-dir/events"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.back(), '\n');
}

}  // namespace
}  // namespace mapdeck::testing
