// The airport box on the headless target over the databuild fixture: which click opens it,
// where it sits, what it shows and that the chart comes back. The expected box is drawn
// here from the record read through aerodata, with the box's formats written out anew.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/record_layout.h"
#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/frame_checks.h"
#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/hershey_font.h"
#include "platform/graphics/stroke_text.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace mapdeck::testing {
namespace {

namespace gfx = platform::graphics;

constexpr int kBoxLeft = 180, kBoxRight = 460;

std::string format(const char* f, auto... args) {
  char line[200];
  std::snprintf(line, sizeof line, f, args...);
  return line;
}

struct Text {
  int x, y;
  std::string text;
  bool centred = false;
};

std::vector<Text> expectedTexts(const std::string& ident) {
  aerodata::LoadedAirport l;
  if (!aerodata::findAirport(ident, l, 7).found) return {{100, 50, "Error: NO DATA", true}, {100, 70, "Hit any Key", true}};
  const aerodata::AirportRecord& a = l.airport;
  const aerodata::Dms lat = aerodata::toDms(a.latitude), lon = aerodata::toDms(a.longitude);
  std::vector<Text> t = {
      {3, 1, format("IDENT: %-.4s  CTAF: %6.2f", a.ident.c_str(), double(a.ctaf))},
      {3, 14, format("%-32.32s", a.name.c_str())},
      {3, 27, format("%-.26s, %s", a.city.c_str(), aerodata::stateText(a.stateIndex))},
      {3, 40, format("LOC: %2d-%02d-%02d %3d-%02d-%02d", lat.degrees, lat.minutes, lat.seconds, lon.degrees,
                     lon.minutes, lon.seconds)},
      {3, 53, format("ELE: %d MAGVAR: %d  TOWER: %s", a.elevation, a.magVar, (a.services & 8) ? "Y" : "N")},
      {3, 66, format("SECTIONAL: %s", aerodata::sectionalText(a.sectionalIndex))},
      {3, 79, "RUNWAY"},
      {90, 79, "LENGTH"},
      {170, 79, "SURFACE-COND"},
  };
  for (int j = 0; j < l.runways.count; ++j) {
    const aerodata::RunwayRecord& r = l.runways.entries[j];
    t.push_back({3, 92 + 13 * j, format("%-7.7s", r.runwayIdent.c_str())});
    t.push_back({90, 92 + 13 * j, format("%4dx%3d", r.length, r.width)});
    t.push_back({170, 92 + 13 * j, format("%-12.12s", r.surface.c_str())});
  }
  return t;
}

// The box as the chart must draw it: a blue box with a white edge and white texts, clipped
// to x 180-460 and 200 rows from top.
gfx::FrameBuffer expectedBox(const std::string& ident, int top) {
  gfx::FrameBuffer fb;
  fb.setViewport(kBoxLeft, top, kBoxRight, top + 200, true);
  fb.setColour(15);
  fb.setFillColour(1);
  fb.rectangle(0, 0, 279, 199);
  fb.floodFill(1, 1, 15);
  for (const Text& t : expectedTexts(ident)) {
    const gfx::TextStyle style{5, t.centred ? gfx::HorizontalJustify::Centre : gfx::HorizontalJustify::Left,
                               gfx::VerticalJustify::Top};
    gfx::drawText(fb, gfx::chartFont(), style, t.x, t.y, t.text);
  }
  return fb;
}

// The box region of the frame holds exactly the expected box; the rest is the chart's.
void expectBox(const Frame& f, const Frame& chart, const std::string& ident, int top) {
  const gfx::FrameBuffer box = expectedBox(ident, top);
  int wrong = 0, outside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool in = x >= kBoxLeft && x <= kBoxRight && y >= top && y <= top + 200;
      if (in && f.at(x, y) != box.pixel(x, y)) ++wrong;
      if (!in && f.at(x, y) != chart.at(x, y)) ++outside;
    }
  EXPECT_EQ(wrong, 0) << ident << ": pixels of the box that differ from the expected box";
  EXPECT_EQ(outside, 0) << ident << ": pixels outside the box that changed";
}

std::string click(Pixel p, int dx = 0, int dy = 0, const char* button = "left") {
  return "click " + std::to_string(p.x + dx) + " " + std::to_string(p.y + dy) + " " + button;
}

// KFIX's view 37 / 121 with four airports: KFIX public in the lower half, KSAC in the upper
// half with a short runway, KSJX private, and NODB, which the airport database lacks.
class AirportBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(buildFixtureData(dir_.path().string()), "");
    ScratchDir::write("apt.loc",
                      "\r\nKSJX  37.3000  121.9000 1 0 5000\r\n"
                      "KFIX  37.5000  122.0000 0 1 8683\r\n"
                      "NODB  37.6000  122.3000 0 0 3000\r\n"
                      "KSAC  38.5000  121.5000 0 0 1500\r\n");
    ScratchDir::write("apt.ldx", "37 121 2\r\n37 122 36\r\n38 121 104\r\n");
    ScratchDir::write("nav.loc", "FXA  38.5000  122.5000 15\r\n");
    ScratchDir::write("nav.ldx", "38 0\r\n");
  }
  ScratchDir dir_;
  const Pixel kfix_ = normalPixel(37, 121, 37.5f, 122.0f), ksac_ = normalPixel(37, 121, 38.5f, 121.5f);
  const Pixel ksjx_ = normalPixel(37, 121, 37.3f, 121.9f), nodb_ = normalPixel(37, 121, 37.6f, 122.3f);
};

TEST_F(AirportBox, AClickOpensTheBoxInTheHalfAwayFromThePointerAndRestoresTheChart) {
  ASSERT_GT(kfix_.y, 240);
  ASSERT_LE(ksac_.y, 240);
  const ChartRun run = runChart({"KFIX"}, {click(kfix_), "key Enter", click(ksac_), click({600, 470})});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 5u);
  const Frame& chart = run.frames.at(0);
  expectBox(run.frames.at(1), chart, "KFIX", 10);
  EXPECT_EQ(run.frames.at(2), chart) << "a key closes it, the chart pixel for pixel";
  expectBox(run.frames.at(3), chart, "KSAC", 250);
  EXPECT_EQ(run.frames.at(4), chart) << "the left button closes it";
}

TEST_F(AirportBox, OnePixelOffStillFindsTheAirportTwoOffDoesNot) {
  for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, 0}}) {
    const ChartRun run = runChart({"KFIX"}, {click(kfix_, dx, dy), "key Enter"});
    ASSERT_EQ(run.frames.size(), 3u);
    expectBox(run.frames.at(1), run.frames.at(0), "KFIX", 10);
  }
  for (const auto& [dx, dy] : {std::pair{2, 0}, {0, -2}, {2, 2}, {-2, 1}}) {
    const ChartRun run = runChart({"KFIX"}, {click(kfix_, dx, dy), "key Up", "key Down"});
    ASSERT_EQ(run.frames.size(), 4u) << "a click that opens nothing leaves the next keys to the chart";
    EXPECT_EQ(run.frames.at(1), run.frames.at(0)) << dx << "," << dy;
    EXPECT_NE(run.frames.at(2), run.frames.at(0)) << "Up reached the chart, not a box";
  }
}

TEST_F(AirportBox, HiddenAirportsAndAnAirportWithoutDataStillOpenABox) {
  const ChartRun run = runChart({"KFIX"}, {"key Alt-R", click(ksac_), "key Enter", click(ksjx_), "key Enter",
                                           click(nodb_), "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 8u);
  const Frame& filtered = run.frames.at(1);
  expectNoAirport(filtered, ksac_, "KSAC below 2000 feet");
  expectNoAirport(filtered, ksjx_, "KSJX, private");
  expectBox(run.frames.at(2), filtered, "KSAC", 250);
  expectBox(run.frames.at(4), filtered, "KSJX", 10);
  expectBox(run.frames.at(6), filtered, "NODB", 10);
}

TEST_F(AirportBox, RunwayTextsAreCutAtTheBoxEdge) {
  // KFIX's first runway gets a surface of wide letters that runs past the box's right edge.
  std::string rwy = ScratchDir::read("rwy.dat");
  namespace r = aerodata::layout::runway;
  std::size_t at = 0;
  while (at + r::kSize <= rwy.size() && rwy.compare(at, 4, "KFIX") != 0) at += r::kSize;
  ASSERT_LT(at + r::kSize, rwy.size()) << "KFIX has runways";
  rwy.replace(at + r::surface.offset, r::surface.width, std::string(r::surface.width, 'W'));
  ScratchDir::write("rwy.dat", rwy);
  const gfx::TextStyle size5{5, gfx::HorizontalJustify::Left, gfx::VerticalJustify::Top};
  ASSERT_GT(kBoxLeft + 170 + gfx::textWidth(gfx::chartFont(), size5, std::string(12, 'W')), kBoxRight)
      << "the surface reaches beyond the box";

  const ChartRun run = runChart({"KFIX"}, {click(kfix_), "key Enter"});
  ASSERT_EQ(run.frames.size(), 3u);
  expectBox(run.frames.at(1), run.frames.at(0), "KFIX", 10);
}

TEST_F(AirportBox, InTheZoomView) {
  const Pixel zoomed = zoomPixel(320, 40, 38, 122, 37.5f, 122.0f);
  const ChartRun zoom = runChart({"KFIX"}, {click(kfix_, 0, 0, "right"), "key Enter"});
  ASSERT_EQ(zoom.frames.size(), 3u);
  const ChartRun run = runChart({"KFIX"}, {click(kfix_, 0, 0, "right"), click(zoomed, 1, 0), "key Enter",
                                           click(zoomed, 2, 0), "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  ASSERT_EQ(run.frames.size(), 6u);
  const Frame& view = zoom.frames.at(1);
  ASSERT_LE(zoomed.y, 240);
  expectBox(run.frames.at(2), view, "KFIX", 250);
  EXPECT_EQ(run.frames.at(3), view) << "a key closes the box; the zoom goes on";
  EXPECT_EQ(run.frames.at(4), view) << "2 pixels off in the zoom: no box";
  EXPECT_EQ(run.frames.at(5), run.frames.at(0)) << "the key ends the zoom";
}

}  // namespace
}  // namespace mapdeck::testing
