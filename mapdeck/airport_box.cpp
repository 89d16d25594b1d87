#include "mapdeck/airport_box.h"

#include <new>

#include "mapdeck/airport_box_layout.h"
#include "mapdeck/chart_fatal.h"
#include "mapdeck/mouse_buttons.h"
#include "mapdeck/start_airport.h"
#include "platform/graphics/graphics.h"
#include "screen/mouse.h"

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
gfx::Image saveUnder(int x1, int y1, int x2, int y2) {
  try {
    return gfx::saveImage(x1, y1, x2, y2);
  } catch (const std::bad_alloc&) {
    chartFatal({"MALLOC error\n", 255});
  }
}

void drawTexts(const aerodata::LoadedAirport& loaded) {
  gfx::setTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Top);
  for (const BoxText& t : airportBoxTexts(loaded)) gfx::textAt(t.x, t.y, t.text);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
}
}  // namespace

void showAirportBox(const ChartState& state, int x, int y) {
  const OnScreenPoint* under = airportUnderPointer(state.airports, x, y);
  if (!under) return;
  MouseHide();
  const int top = airportBoxTop(y), bottom = top + kAirportBoxHeight;
  const gfx::Image chart = saveUnder(kAirportBoxLeft, top, kAirportBoxRight, bottom);
  gfx::setViewport(kAirportBoxLeft, top, kAirportBoxRight, bottom, true);
  gfx::clearViewport();
  gfx::setLineStyle(gfx::LineStyle::Solid);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  gfx::setColour(15);
  gfx::setFillColour(1);
  gfx::rectangle(0, 0, kAirportBoxRight - kAirportBoxLeft - 1, kAirportBoxHeight - 1);
  gfx::floodFill(1, 1, 15);
  gfx::setTextSize(5);

  aerodata::LoadedAirport loaded;
  const aerodata::Lookup found = aerodata::findAirport(under->ident, loaded, kChartRunways);
  if (found.fatal) chartFatal(*found.fatal);
  if (found.found) {
    drawTexts(loaded);
  } else {
    gfx::textAt(100, 50, "Error: NO DATA");
    gfx::textAt(100, 70, "Hit any Key");
  }

  MouseShow();
  // In the zoom view the click that opened the box may still be held: only a new press
  // closes it.
  settleButtons();
  waitKeyOrButton();
  MouseHide();
  gfx::setViewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, true);
  gfx::restoreImage(kAirportBoxLeft, top, chart);
  MouseShow();
  gfx::setTextSize(4);
}

}  // namespace mapdeck
