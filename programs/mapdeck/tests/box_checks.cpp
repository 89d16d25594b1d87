/*
 * Draws an airport's box a second time, straight from its database record, and compares a mapdeck
 * frame with it pixel by pixel. The record becomes positioned strings, the strings are drawn into
 * a separate frame buffer, and each pixel of the frame is then held against that buffer or against
 * the plain chart, depending on where it lies. Text positions are relative to the box's corner,
 * while the comparison runs in screen coordinates.
 */
#include "mapdeck/tests/box_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/variation_text.h"
#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/hershey_font.h"
#include "platform/graphics/stroke_text.h"

namespace mapdeck::testing {
namespace {

namespace gfx = platform::graphics;

// Output longer than 199 characters is cut, since snprintf keeps the last byte of the buffer for
// the terminator.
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
  if (!aerodata::findAirport(ident, l, 7).found)
    return {{100, 50, "Error: NO DATA", true}, {100, 70, "Hit any Key", true}};
  const aerodata::AirportRecord& a = l.airport;
  const aerodata::Dms lat = aerodata::toDms(a.latitude), lon = aerodata::toDms(a.longitude);
  std::vector<Text> t = {
      {3, 1, format("IDENT: %-.4s  CTAF: %6.2f", a.ident.c_str(), double(a.ctaf))},
      {3, 14, format("%-32.32s", a.name.c_str())},
      {3, 27, format("%-.26s, %s", a.city.c_str(), aerodata::stateText(a.stateIndex))},
      {3, 40,
       format("LOC: %2d-%02d-%02d %3d-%02d-%02d", lat.degrees, lat.minutes, lat.seconds,
              lon.degrees, lon.minutes, lon.seconds)},
      {3, 53,
       format("ELE: %d MAGVAR: %s  TOWER: %s", a.elevation,
              aerodata::variationText(a.magVar).c_str(), (a.services & 8) ? "Y" : "N")},
      {3, 66, format("SECTIONAL: %s", aerodata::sectionalText(a.sectionalIndex))},
      {3, 79, "RUNWAY"},
      {90, 79, "LENGTH"},
      {170, 79, "SURFACE-COND"},
  };
  // Runway rows continue the 13-pixel spacing of the lines above under the same three columns: the
  // first is at y 92, the second at 105.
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
  // The fill stops at colour 15, so the white edge must be drawn before it and the white texts
  // after it; letters drawn earlier would act as borders too.
  fb.floodFill(1, 1, 15);
  for (const Text& t : expectedTexts(ident)) {
    const gfx::TextStyle style{
        5, t.centred ? gfx::HorizontalJustify::Centre : gfx::HorizontalJustify::Left,
        gfx::VerticalJustify::Top};
    gfx::drawText(fb, gfx::chartFont(), style, t.x, t.y, t.text);
  }
  return fb;
}

// The box region of the frame holds exactly the expected box; the rest is the chart's.
}  // namespace

void expectAirportBox(const Frame& f, const Frame& chart, const std::string& ident, int top) {
  const gfx::FrameBuffer box = expectedBox(ident, top);
  // Differences are counted and reported once for each region, so a misplaced box gives two
  // messages instead of thousands.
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

}  // namespace mapdeck::testing
