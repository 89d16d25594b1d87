// The airport box on the headless target over the databuild fixture: which click opens it,
// where it sits, what it shows and that the chart comes back. The expected box is drawn
// by box_checks from the record read through aerodata.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "aerodata/record_layout.h"
#include "mapdeck/tests/box_checks.h"
#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/frame_checks.h"
#include "platform/graphics/hershey_font.h"
#include "platform/graphics/stroke_text.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace mapdeck::testing {
namespace {

namespace gfx = platform::graphics;

// Each test scripts mouse and key events for a run of the chart and compares the captured frames.
// Frame 0 is the chart as first drawn and each event adds one more, so frame n shows the screen
// after event n. The fixture writes its own location files beside the built databases, which lets
// a test place airports at known pixels, and those pixels are computed from the same coordinates.
// Box checks take the frame underneath as well, since the chart must survive around and after the
// box.
std::string click(Pixel p, int dx = 0, int dy = 0, const char* button = "left") {
  return "click " + std::to_string(p.x + dx) + " " + std::to_string(p.y + dy) + " " + button;
}

struct Location {
  const char* ident;
  float lat, lon;
  int priv, runway;
};

// apt.loc and its cell index from locations sorted by cell, then longitude.
void writeLocations(const std::vector<Location>& locations) {
  // The empty first line puts the first record at byte 2, so the index offsets are never zero.
  // With the fixture's 34-byte records the entries become "37 121 2", "37 122 36" and "38 121
  // 104".
  std::string loc = "\r\n", ldx;
  // No location has this cell, so the first one always opens an index entry.
  std::pair<int, int> cell{-1, -1};
  for (const Location& l : locations) {
    // Only a change of cell adds an entry: KFIX and NODB share 37 122 and get one between them.
    // Input not grouped by cell would produce two entries for the same cell.
    if (std::pair{int(l.lat), int(l.lon)} != cell) {
      cell = {int(l.lat), int(l.lon)};
      ldx += std::to_string(cell.first) + " " + std::to_string(cell.second) + " " +
             std::to_string(loc.size()) + "\r\n";
    }
    char line[80];
    std::snprintf(line, sizeof line, "%-4s %8.4f %9.4f %d 0 %d\r\n", l.ident, l.lat, l.lon, l.priv,
                  l.runway);
    loc += line;
  }
  ScratchDir::write("apt.loc", loc);
  ScratchDir::write("apt.ldx", ldx);
}

// KFIX's view 37 / 121 with four airports: KFIX public in the lower half, KSAC in the upper
// half with a short runway, KSJX private, and NODB, which the airport database lacks.
class AirportBox : public ::testing::Test {
 protected:
  void SetUp() override {
    // buildFixtureData returns an empty string on success and otherwise the text that the
    // assertion prints. It runs first because the location files are written over its result.
    ASSERT_EQ(buildFixtureData(dir_.path().string()), "");
    writeLocations({{"KSJX", 37.3f, 121.9f, 1, 5000},
                    {"KFIX", 37.5f, 122.0f, 0, 8683},
                    {"NODB", 37.6f, 122.3f, 0, 3000},
                    {"KSAC", 38.5f, 121.5f, 0, 1500}});
    ScratchDir::write("nav.loc", "FXA  38.5000  122.5000 15\r\n");
    ScratchDir::write("nav.ldx", "38 0\r\n");
  }
  ScratchDir dir_;
  // In this view a degree is 200 pixels, which puts KFIX at (320, 340) and KSAC at (420, 140), on
  // either side of the middle row 240 that decides where the box goes.
  const Pixel kfix_ = normalPixel(37, 121, 37.5f, 122.0f),
              ksac_ = normalPixel(37, 121, 38.5f, 121.5f);
  const Pixel ksjx_ = normalPixel(37, 121, 37.3f, 121.9f),
              nodb_ = normalPixel(37, 121, 37.6f, 122.3f);
};

TEST_F(AirportBox, AClickOpensTheBoxInTheHalfAwayFromThePointerAndRestoresTheChart) {
  // These guard the test's premise: a pointer below row 240 puts the box's top at 10, one at or
  // above it puts the top at 250.
  ASSERT_GT(kfix_.y, 240);
  ASSERT_LE(ksac_.y, 240);
  const ChartRun run =
      runChart({"KFIX"}, {click(kfix_), "key Enter", click(ksac_), click({600, 470})});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 5u);
  const Frame& chart = run.frames.at(0);
  expectAirportBox(run.frames.at(1), chart, "KFIX", 10);
  EXPECT_EQ(run.frames.at(2), chart) << "a key closes it, the chart pixel for pixel";
  expectAirportBox(run.frames.at(3), chart, "KSAC", 250);
  EXPECT_EQ(run.frames.at(4), chart) << "the left button closes it";
}

TEST_F(AirportBox, OnePixelOffStillFindsTheAirportTwoOffDoesNot) {
  // One pixel off is accepted on both axes at once, while in the second list a distance of 2 on a
  // single axis is enough to miss, as {-2, 1} shows.
  for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, 0}}) {
    const ChartRun run = runChart({"KFIX"}, {click(kfix_, dx, dy), "key Enter"});
    ASSERT_EQ(run.frames.size(), 3u);
    expectAirportBox(run.frames.at(1), run.frames.at(0), "KFIX", 10);
  }
  for (const auto& [dx, dy] : {std::pair{2, 0}, {0, -2}, {2, 2}, {-2, 1}}) {
    // Had a box opened, Up would merely close it and frame 2 would equal the first chart again; a
    // changed frame proves that the key moved the view.
    const ChartRun run = runChart({"KFIX"}, {click(kfix_, dx, dy), "key Up", "key Down"});
    ASSERT_EQ(run.frames.size(), 4u)
        << "a click that opens nothing leaves the next keys to the chart";
    EXPECT_EQ(run.frames.at(1), run.frames.at(0)) << dx << "," << dy;
    EXPECT_NE(run.frames.at(2), run.frames.at(0)) << "Up reached the chart, not a box";
  }
}

TEST_F(AirportBox, HiddenAirportsAndAnAirportWithoutDataStillOpenABox) {
  // Frames 2, 4 and 6 hold the boxes, each closed by the Enter that follows. The clicks aim at
  // computed pixels, because nothing is drawn at KSAC or KSJX to aim at.
  const ChartRun run = runChart({"KFIX"}, {"key Alt-R", click(ksac_), "key Enter", click(ksjx_),
                                           "key Enter", click(nodb_), "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 8u);
  const Frame& filtered = run.frames.at(1);
  expectNoAirport(filtered, ksac_, "KSAC below 2000 feet");
  expectNoAirport(filtered, ksjx_, "KSJX, private");
  expectAirportBox(run.frames.at(2), filtered, "KSAC", 250);
  expectAirportBox(run.frames.at(4), filtered, "KSJX", 10);
  expectAirportBox(run.frames.at(6), filtered, "NODB", 10);
}

TEST_F(AirportBox, RunwayTextsAreCutAtTheBoxEdge) {
  // KFIX's first runway gets a surface of wide letters that runs past the box's right edge.
  std::string rwy = ScratchDir::read("rwy.dat");
  namespace r = aerodata::layout::runway;
  // Runway records have a fixed size, so stepping by kSize keeps the position on a record start,
  // and the bound ends the scan at the last whole record.
  std::size_t at = 0;
  while (at + r::kSize <= rwy.size() && rwy.compare(at, 4, "KFIX") != 0) at += r::kSize;
  ASSERT_LT(at + r::kSize, rwy.size()) << "KFIX has runways";
  // The replacement is exactly as wide as the field, so the file keeps its length and the records
  // behind it stay where they were.
  rwy.replace(at + r::surface.offset, r::surface.width, std::string(r::surface.width, 'W'));
  ScratchDir::write("rwy.dat", rwy);
  const gfx::TextStyle size5{5, gfx::HorizontalJustify::Left, gfx::VerticalJustify::Top};
  // Without this check the test could pass with a text that fits in the box and never needs
  // cutting.
  ASSERT_GT(kBoxLeft + 170 + gfx::textWidth(gfx::chartFont(), size5, std::string(12, 'W')),
            kBoxRight)
      << "the surface reaches beyond the box";

  const ChartRun run = runChart({"KFIX"}, {click(kfix_), "key Enter"});
  ASSERT_EQ(run.frames.size(), 3u);
  expectAirportBox(run.frames.at(1), run.frames.at(0), "KFIX", 10);
}

TEST_F(AirportBox, InTheZoomView) {
  const Pixel zoomed = zoomPixel(320, 40, 38, 122, 37.5f, 122.0f);
  // This separate run supplies the zoomed picture with no box ever opened, as the reference for
  // the frames of the longer run.
  const ChartRun zoom = runChart({"KFIX"}, {click(kfix_, 0, 0, "right"), "key Enter"});
  ASSERT_EQ(zoom.frames.size(), 3u);
  const ChartRun run = runChart({"KFIX"}, {click(kfix_, 0, 0, "right"), click(zoomed, 1, 0),
                                           "key Enter", click(zoomed, 2, 0), "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 6u);
  const Frame& view = zoom.frames.at(1);
  // KFIX lies in the lower half of the normal view but in the upper half here, so its box moves
  // from 10 to 250.
  ASSERT_LE(zoomed.y, 240);
  expectAirportBox(run.frames.at(2), view, "KFIX", 250);
  EXPECT_EQ(run.frames.at(3), view) << "a key closes the box; the zoom goes on";
  EXPECT_EQ(run.frames.at(4), view) << "2 pixels off in the zoom: no box";
  EXPECT_EQ(run.frames.at(5), run.frames.at(0)) << "the key ends the zoom";
}

// An index entry that points past the end of "apt.dat" ends the chart at the click, as
// every fatal error of the chart does: out of graphics, the message, no shown airways.
TEST_F(AirportBox, ADamagedIndexEntryEndsTheChartWithItsMessage) {
  std::string idx = ScratchDir::read("apt.idx");
  // The search starts at size - 2 to skip the file's final line end and find the one before it.
  // For a file of one line rfind gives npos, and adding 1 wraps to 0, the start of that line.
  const std::size_t lastLine = idx.rfind('\n', idx.size() - 2) + 1;
  std::string bad = idx.substr(lastLine);
  // The new entry is appended, so its ident must sort after the last one to keep the index in
  // order.
  ASSERT_LT(bad.compare(0, 4, "ZBAD"), 0) << "ZBAD sorts last";
  bad.replace(0, 4, "ZBAD");
  const std::size_t digits = bad.find_first_of("0123456789", 4);
  // Every digit of the number becomes 9, so 1234 would turn into 9999: far too large for the data
  // file, yet the same width, which leaves the line's layout intact.
  bad.replace(digits, bad.find(' ', digits) - digits, bad.find(' ', digits) - digits, '9');
  ScratchDir::write("apt.idx", idx + bad);
  // ZBAD takes NODB's coordinates, so a click on nodb_ lands on it.
  writeLocations({{"KFIX", 37.5f, 122.0f, 0, 8683}, {"ZBAD", 37.6f, 122.3f, 0, 3000}});
  // The list exists before the run, so its absence afterwards shows that the chart deleted it.
  ScratchDir::write("lastshow.nav", "V016\n");

  const ChartRun run = runChart({"KFIX"}, {click(nodb_), "key Enter"});
  EXPECT_EQ(run.program.status, 0);
  EXPECT_EQ(run.program.err, "Database fault: apt.dat is damaged\n");
  EXPECT_FALSE(ScratchDir::exists("lastshow.nav"));
}

}  // namespace
}  // namespace mapdeck::testing
