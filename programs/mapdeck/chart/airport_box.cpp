/*
 * Answers a click by finding the airport under the pointer, opening a box over the chart and
 * filling it with the airport's texts, or with an error when the lookup finds no data. ChartBox
 * must come first: it sets the viewport, so later coordinates count from the box's corner, and its
 * destructor puts the chart back on return.
 */
#include "mapdeck/chart/airport_box.h"

#include "mapdeck/chart/chart_box.h"
#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/chart/start_airport.h"
#include "mapdeck/core/airport_box_layout.h"
#include "platform/graphics/graphics.h"

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
// Left justification serves these texts only; the centred setting that ChartBox made is put back
// afterwards.
void drawTexts(const aerodata::LoadedAirport& loaded) {
  gfx::setTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Top);
  for (const BoxText& t : airportBoxTexts(loaded)) gfx::textAt(t.x, t.y, t.text);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
}
}  // namespace

void showAirportBox(const ChartState& state, int x, int y) {
  const OnScreenPoint* under = airportUnderPointer(state.airports, x, y);
  if (!under) return;
  const int top = airportBoxTop(y);
  ChartBox box(kAirportBoxLeft, top, kAirportBoxRight, top + kAirportBoxHeight, 1);
  aerodata::LoadedAirport loaded;
  const aerodata::Lookup found = aerodata::findAirport(under->ident, loaded, kChartRunways);
  if (found.fatal) chartFatal(*found.fatal);
  if (found.found) {
    drawTexts(loaded);
  } else {
    gfx::textAt(100, 50, "Error: NO DATA");
    gfx::textAt(100, 70, "Hit any Key");
  }
  // In the zoom view the click that opened the box may still be held.
  box.waitForKeyOrNewPress();
}

}  // namespace mapdeck
