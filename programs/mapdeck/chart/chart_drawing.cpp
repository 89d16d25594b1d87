/*
 * Draws the chart's grid, navaids, airports and legend. The functions share the graphics state, so
 * the order of calls matters: drawNavaid and drawAirport take the text justification and size in
 * force, and drawNavaid leaves colour 12 behind, while the others set or restore white.
 */
#include "mapdeck/chart/chart_drawing.h"

#include <cmath>
#include <string>

#include "common/navlog/geodesy.h"
#include "platform/graphics/graphics.h"
#include "screen/mouse.h"

using screen::MouseRangeX, screen::MouseRangeY;

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
// Whole-degree lines of the normal view: offsets +0, +1, +2 from the reference.
constexpr int kMeridianX[3] = {520, 320, 120};
// One degree is 200 pixels. Latitude grows upward and longitude to the left, so with viewLat 35
// the parallel 35 lies at y 440 and 37 at y 40.
constexpr int kParallelY[3] = {440, 240, 40};
}  // namespace

void drawGrid(const ChartView& view) {
  gfx::setLineStyle(gfx::LineStyle::Dotted);
  gfx::setColour(8);
  for (int x : {320, 120, 520}) gfx::line(x, 0, x, 479);
  for (int y : {240, 40, 440}) gfx::line(20, y, 620, y);
  gfx::setLineStyle(gfx::LineStyle::Solid);
  gfx::setColour(15);
  MouseRangeX(0, 639);
  MouseRangeY(0, 479);
  gfx::setTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::setTextSize(4);
  for (int d = 2; d >= 0; --d) gfx::textAt(0, kParallelY[d], std::to_string(view.viewLat + d));
  for (int d = 2; d >= 0; --d) gfx::textAt(kMeridianX[d] - 3, 6, std::to_string(view.viewLon + d));
}

void drawNavaid(std::string_view ident, int x, int y, int magVar) {
  gfx::setColour(12);
  gfx::setFillColour(12);
  gfx::circle(x, y, 3);
  gfx::rectangle(x - 2, y + 5, x + 2, y + 3);
  gfx::floodFill(x, y + 4, 12);
  // Draws a diamond on either side of the centre. For (100, 100) and side 1 the corners are (103,
  // 99), (101, 97), (103, 95) and (105, 97); the path must close before the fill from (103, 98),
  // or the colour would run out.
  for (int side : {-1, 1}) {
    gfx::moveTo(x + 3 * side, y - 1);
    gfx::lineTo(x + 1 * side, y - 3);
    gfx::lineTo(x + 3 * side, y - 5);
    gfx::lineTo(x + 5 * side, y - 3);
    gfx::lineTo(x + 3 * side, y - 1);
    gfx::floodFill(x + 3 * side, y - 2, 12);
  }
  gfx::circle(x, y, 20);
  gfx::textAt(x, y + 6, ident);
  gfx::moveTo(x, y);
  // The line leans left for a positive magVar: 10 degrees gives -3.47, cut to -3, so it ends 3
  // pixels left of the centre and 20 above it.
  gfx::lineRel(static_cast<int>(std::trunc(-std::sin(magVar / common::kDegreesPerRadian) * 20)),
               -20);
}

void drawAirport(const ChartState& state, std::string_view ident, int x, int y, int blueFlag,
                 int runwayLength) {
  if (runwayFilterHides(state.runwayFilter, runwayLength)) return;
  // With blueFlag 0 the airport takes the current colour, so the caller must have set it; white is
  // left behind for the next one.
  if (blueFlag != 0) gfx::setColour(9);
  gfx::rectangle(x - 1, y - 1, x + 1, y + 1);
  gfx::textAt(x, y - 12, ident);
  gfx::setColour(15);
}

std::string_view ownershipLegend(bool showPrivate) {
  return showPrivate ? "Private Airports" : "Public Airports";
}

std::string_view runwayLegend(int runwayFilter) {
  static constexpr std::string_view kTexts[5] = {"Runways >= 1000", "Runways >= 2000",
                                                 "Runways >= 3000", "Runways >= 4000",
                                                 "Runways >= 5000"};
  // A filter outside 0-4 falls back to the first text, so 2 reads "Runways >= 3000" but 5 and -1
  // read "Runways >= 1000".
  return kTexts[runwayFilter >= 0 && runwayFilter < 5 ? runwayFilter : 0];
}

void drawLegend(const ChartState& state) {
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  gfx::setTextSize(4);
  gfx::setColour(15);
  gfx::textAt(320, 470, ownershipLegend(state.showPrivate));
  gfx::textAt(320, 459, runwayLegend(state.runwayFilter));
}

}  // namespace mapdeck
