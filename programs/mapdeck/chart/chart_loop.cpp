#include "mapdeck/chart/chart_loop.h"

#include <cstdio>
#include <cstdlib>

#include "mapdeck/chart/airport_box.h"
#include "mapdeck/chart/airway_overlay.h"
#include "mapdeck/chart/chart_search.h"
#include "mapdeck/chart/help_box.h"
#include "mapdeck/chart/ident_move.h"
#include "mapdeck/chart/mouse_buttons.h"
#include "mapdeck/chart/navaid_box.h"
#include "mapdeck/chart/redraw_chart.h"
#include "mapdeck/chart/route_drawing.h"
#include "mapdeck/chart/zoom_view.h"
#include "mapdeck/core/view_keys.h"
#include "platform/base/pc_keys.h"
#include "platform/graphics/graphics.h"
#include "screen/keys.h"
#include "screen/mouse.h"

using screen::ReadKey, screen::KeyWaiting, screen::IdleWait, screen::MousePointer,
    screen::MouseHide, screen::MouseStatus, screen::PollMouseButtons;

namespace mapdeck {

namespace scan = platform::key::scan;

namespace {
constexpr int kPollMs = 20;

void actOnButtons(ChartState& state) {
  const int bits = PollMouseButtons().heldOrPressed();
  if (bits == 0) return;
  waitButtonsUp();
  if (bits == 1) {
    const MousePointer pointer = MouseStatus();
    showAirportBox(state, pointer.x, pointer.y);
  } else if (bits == 2) {
    const MousePointer pointer = MouseStatus();
    state.view.zoomed = true;
    zoomAt(state, pointer.x, pointer.y);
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
    case scan::kAltJ: {
      const MousePointer pointer = MouseStatus();
      showAirwaysAt(state, kJetAirways, pointer.x, pointer.y);
      break;
    }
    case scan::kAltV: {
      const MousePointer pointer = MouseStatus();
      showAirwaysAt(state, kVictorAirways, pointer.x, pointer.y);
      break;
    }
    case scan::kAltN: {
      const MousePointer pointer = MouseStatus();
      showNavaidBox(state, pointer.x, pointer.y);
      break;
    }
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
  leaveChart();
  return 0;
}

void leaveChart() {
  MouseHide();
  platform::graphics::leaveGraphics();
  std::remove(common::kShownAirwaysFile);
}

void closeChart() {
  leaveChart();
  std::exit(0);
}

}  // namespace mapdeck
