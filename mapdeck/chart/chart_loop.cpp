#include "mapdeck/chart/chart_loop.h"

#include <cstdio>

#include "mapdeck/chart/airport_box.h"
#include "mapdeck/chart/chart_search.h"
#include "mapdeck/chart/airway_overlay.h"
#include "mapdeck/chart/help_box.h"
#include "mapdeck/chart/ident_move.h"
#include "mapdeck/chart/mouse_buttons.h"
#include "mapdeck/chart/navaid_box.h"
#include "mapdeck/chart/redraw_chart.h"
#include "mapdeck/chart/route_drawing.h"
#include "mapdeck/core/view_keys.h"
#include "mapdeck/chart/zoom_view.h"
#include "platform/base/pc_keys.h"
#include "platform/graphics/graphics.h"
#include "screen/keys.h"
#include "screen/mouse.h"

namespace mapdeck {

namespace scan = platform::key::scan;

namespace {
constexpr int kPollMs = 20;

void actOnButtons(ChartState& state) {
  const int bits = pressedButtons();
  if (bits == 0) return;
  waitButtonsUp();
  if (bits == 1) {
    MouseStatus();
    showAirportBox(state, gMouseButtons.x, gMouseButtons.y);
  } else if (bits == 2) {
    MouseStatus();
    state.view.zoomed = true;
    zoomAt(state, gMouseButtons.x, gMouseButtons.y);
    state.view.zoomed = false;
    redrawWithRoute(state);
  }
}
}  // namespace

void redrawWithRoute(ChartState& state) {
  redrawChart(state);
  if (state.routeShown) drawRoute(state.view);
}

bool handleKey(ChartState& state, std::uint16_t word) {
  const std::uint8_t scanCode = platform::key::scanOf(word);
  const bool shifted = platform::key::charOf(word) != 0;
  if (moveView(state.view, scanCode, shifted)) {
    redrawWithRoute(state);
    return true;
  }
  switch (scanCode) {
    case scan::kEsc:
      return false;
    case scan::kAltR:
      state.runwayFilter = (state.runwayFilter + 1) % 5;
      redrawWithRoute(state);
      break;
    case scan::kAltP:
      state.showPrivate = !state.showPrivate;
      redrawWithRoute(state);
      break;
    case scan::kAltX:
      std::remove(common::kShownAirwaysFile);
      redrawWithRoute(state);
      break;
    case scan::kF1:
      showHelp();
      break;
    case scan::kF2:
      chartSearch();
      redrawWithRoute(state);
      break;
    case scan::kIns:
      moveToIdent(state);
      redrawWithRoute(state);
      break;
    case scan::kAltJ:
      MouseStatus();
      showAirwaysAt(state, kJetAirways, gMouseButtons.x, gMouseButtons.y);
      break;
    case scan::kAltV:
      MouseStatus();
      showAirwaysAt(state, kVictorAirways, gMouseButtons.x, gMouseButtons.y);
      break;
    case scan::kAltN:
      MouseStatus();
      showNavaidBox(state, gMouseButtons.x, gMouseButtons.y);
      break;
    default:
      break;
  }
  return true;
}

int runChart(ChartState& state) {
  for (;;) {
    if (KeyWaiting()) {
      if (!handleKey(state, ReadKey())) break;
      continue;
    }
    actOnButtons(state);
    if (!KeyWaiting()) IdleWait(kPollMs);
  }
  MouseHide();
  platform::graphics::leaveGraphics();
  std::remove(common::kShownAirwaysFile);
  return 0;
}

}  // namespace mapdeck
