/*
 * Runs the chart until Escape: waiting keys are taken first, then the mouse buttons are polled,
 * with a short idle between rounds. A key is offered to moveView and, if not taken there, looked
 * up in a table whose actions return false to end the loop. Commands change the shared ChartState
 * and the next redrawWithRoute shows the result. closeChart takes the same leaving steps as the
 * loop's end, but exits on the spot.
 */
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
#include "platform/base/key_actions.h"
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

// Left alone opens the airport box and right alone zooms; both together (3) are waited out and do
// nothing.
void actOnButtons(ChartState& state) {
  const int bits = PollMouseButtons().heldOrPressed();
  if (bits == 0) return;
  waitButtonsUp();
  if (bits == 1) {
    // Read after the release, so the place where the button came up counts.
    const MousePointer pointer = MouseStatus();
    showAirportBox(state, pointer.x, pointer.y);
  } else if (bits == 2) {
    const MousePointer pointer = MouseStatus();
    state.view.zoomed = true;
    zoomAt(state, pointer.x, pointer.y);
    // Lowered before the redraw, which sets the normal view's bounds again.
    state.view.zoomed = false;
    redrawWithRoute(state);
  }
}

// A key's command on the chart; false when the key leaves it.
using ChartKey = platform::key::KeyAction<bool (*)(ChartState&)>;

bool leave(ChartState&) { return false; }

template <void (*Change)(ChartState&)>
bool redrawn(ChartState& state) {
  Change(state);
  redrawWithRoute(state);
  return true;
}

// Not redrawn after: what the key shows is drawn over the chart, or puts it back itself.
template <void (*Show)(ChartState&)>
bool kept(ChartState& state) {
  Show(state);
  return true;
}

void help(ChartState&) { showHelp(); }
void search(ChartState&) { chartSearch(); }

template <const AirwayStyle& Style>
void airwaysAtPointer(ChartState& state) {
  const MousePointer pointer = MouseStatus();
  showAirwaysAt(state, Style, pointer.x, pointer.y);
}

void navaidAtPointer(ChartState& state) {
  const MousePointer pointer = MouseStatus();
  showNavaidBox(state, pointer.x, pointer.y);
}

// Steps from 0 up to 4 and back to 0.
void nextRunwayFilter(ChartState& state) { state.runwayFilter = (state.runwayFilter + 1) % 5; }
void togglePrivate(ChartState& state) { state.showPrivate = !state.showPrivate; }
void forgetShownAirways(ChartState&) { std::remove(common::kShownAirwaysFile); }

constexpr ChartKey kChartKeys[] = {
    {scan::kEsc, leave},
    {scan::kAltR, redrawn<nextRunwayFilter>},
    {scan::kAltP, redrawn<togglePrivate>},
    {scan::kAltX, redrawn<forgetShownAirways>},
    {scan::kF1, kept<help>},
    {scan::kF2, redrawn<search>},
    {scan::kIns, redrawn<moveToIdent>},
    {scan::kAltJ, kept<airwaysAtPointer<kJetAirways>>},
    {scan::kAltV, kept<airwaysAtPointer<kVictorAirways>>},
    {scan::kAltN, kept<navaidAtPointer>},
};
}  // namespace

void redrawWithRoute(ChartState& state) {
  redrawChart(state);
  if (state.routeShown) drawRoute(state.view);
}

bool handleKey(ChartState& state, std::uint16_t word) {
  const std::uint8_t scanCode = platform::key::scanOf(word);
  // A keypad key has character 0 when unshifted and its digit when shifted.
  const bool shifted = platform::key::charOf(word) != 0;
  if (moveView(state.view, scanCode, shifted)) {
    redrawWithRoute(state);
    return true;
  }
  const ChartKey* entry = platform::key::findKey(kChartKeys, scanCode);
  // A key that is not in the table is ignored and the chart goes on.
  return entry == nullptr || entry->action(state);
}

int runChart(ChartState& state) {
  for (;;) {
    if (KeyWaiting()) {
      if (!handleKey(state, ReadKey())) break;
      // Queued keys are used up before the buttons are looked at.
      continue;
    }
    actOnButtons(state);
    // A key that came while a button was handled does not wait another 20 ms.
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
  // std::exit does not unwind the callers, so whatever the chart must undo at its end belongs in
  // leaveChart.
  std::exit(0);
}

}  // namespace mapdeck
