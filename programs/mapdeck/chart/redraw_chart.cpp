/*
 * Redraws the chart from its state: the bounds come first because the grid and symbols are placed
 * by them, and the shown airways go on last. drawPoints works at whatever bounds are set, so the
 * zoom view uses it too, and it refills the on-screen lists that pointer lookups search.
 */
#include "mapdeck/chart/redraw_chart.h"

#include "mapdeck/chart/airway_overlay.h"
#include "mapdeck/chart/chart_drawing.h"
#include "mapdeck/chart/chart_fatal.h"
#include "platform/graphics/graphics.h"
#include "screen/mouse.h"

using screen::MouseShow, screen::MouseHide, screen::MouseMoveTo;

namespace mapdeck {

namespace gfx = platform::graphics;

void drawPoints(ChartState& state) {
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  gfx::setTextSize(4);
  gfx::setColour(12);
  if (auto fatal = forEachVisibleNavaid(
          state.indexes.navaids, state.view, state.navaids,
          [](const NavaidLocation& n, gfx::Point p) { drawNavaid(n.ident, p.x, p.y, n.magVar); }))
    chartFatal(*fatal);
  gfx::setColour(15);
  if (auto fatal = forEachVisibleAirport(
          state.indexes.airports, state.view, state.airports,
          [&state](const AirportLocation& a, gfx::Point p) {
            if (!ownershipHides(state.showPrivate, a.privateFlag))
              drawAirport(state, a.ident, p.x, p.y, a.blueFlag, a.runwayLength);
            // Outside the filter test, so the pointer also reaches an airport that the filters
            // hide.
            if (!state.view.pointerIdent.empty() && a.ident == state.view.pointerIdent)
              MouseMoveTo(p.x, p.y);
          }))
    chartFatal(*fatal);
  // Emptied even when no airport matched, so a later redraw does not move the pointer.
  state.view.pointerIdent.clear();
  drawLegend(state);
}

void redrawChart(ChartState& state) {
  clearAirwayLabels();
  setViewBounds(state.view);
  MouseHide();
  gfx::clearScreen();
  drawGrid(state.view);
  drawPoints(state);
  drawShownAirways(state);
  MouseShow();
}

}  // namespace mapdeck
