/*
 * Keeps the airways on show in step between the chart and "lastshow.nav". A request at a navaid
 * looks up its airways, writes their names to the file and draws them; a later redraw reads the
 * names back. Both paths place labels through the one shared list.
 */
#include "mapdeck/chart/airway_overlay.h"

#include "mapdeck/chart/airway_drawing.h"
#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/chart/navaid_box.h"
#include "mapdeck/core/cross_reference.h"
#include "mapdeck/core/pointed_navaid.h"
#include "mapdeck/core/shown_airways.h"
#include "screen/mouse.h"

using screen::MouseShow, screen::MouseHide;

namespace mapdeck {

namespace {
// The labels of the airways drawn since the last drawing or request began.
AirwayLabels gLabels;
}  // namespace

void clearAirwayLabels() { gLabels.clear(); }

void drawShownAirways(const ChartState& state) {
  for (const std::string& name : readShownAirways())
    drawAirway(state.view, name, styleOfAirway(name), gLabels);
}

void showAirwaysAt(const ChartState& state, const AirwayStyle& style, int x, int y) {
  gLabels.clear();
  const OnScreenPoint* navaid = navaidUnderPointer(state.navaids, x, y);
  if (!navaid) return;
  MouseHide();
  const std::optional<std::vector<std::string>> airways =
      airwaysAtNavaid(style.crossReferenceFile, navaid->ident);
  if (airways) {
    // An empty list is written too, so airways from an earlier request do not return with the next
    // redraw.
    if (!writeShownAirways(*airways)) chartFatal({"Error writing lastshow.nav", 255});
    for (const std::string& name : *airways) drawAirway(state.view, name, style, gLabels);
    if (airways->empty()) noAirwaysBox(style.word);
  }
  // drawLabel leaves the colour at 0, so white is set again for what is drawn next.
  platform::graphics::setColour(15);
  MouseShow();
}

}  // namespace mapdeck
