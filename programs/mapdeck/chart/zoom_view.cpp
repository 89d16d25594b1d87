/*
 * Shows an enlarged view around a point of the chart and runs its own input loop until dismissed.
 * The reference is worked out from the normal view's bounds before the zoom bounds replace them;
 * drawPoints then fills the on-screen lists at the new scale, so clicks find the zoomed symbols.
 * Route and airways are not drawn here. The caller's redraw brings the normal bounds back.
 */
#include "mapdeck/chart/zoom_view.h"

#include <string>

#include "mapdeck/chart/airport_box.h"
#include "mapdeck/chart/mouse_buttons.h"
#include "mapdeck/chart/redraw_chart.h"
#include "mapdeck/core/view_keys.h"
#include "platform/graphics/graphics.h"
#include "screen/keys.h"
#include "screen/mouse.h"

using screen::ReadKey, screen::KeyWaiting, screen::IdleWait, screen::MousePointer,
    screen::MouseShow, screen::MouseHide, screen::MouseStatus, screen::PollMouseButtons;

namespace mapdeck {

namespace gfx = platform::graphics;

namespace {
constexpr int kTick = 40;  // 0.1 degree

// C++ keeps the sign of a negative remainder, so 40 is added before the second %: -50 gives -10,
// then 30.
int firstTick(int v) { return (v % kTick + kTick) % kTick; }

// Horizontal ticks along a meridian at x = m, skipping the two parallels that cross it.
void meridianTicks(int m, int yr, int skip2) {
  for (int y = firstTick(yr); y < 479; y += kTick)
    if (y != yr && y != skip2) gfx::line(m - 5, y, m + 5, y);
}

// Vertical ticks along a parallel at y = p, skipping the two meridians that cross it.
void parallelTicks(int p, int xr, int skip2) {
  for (int x = firstTick(xr); x < 639; x += kTick)
    if (x != xr && x != skip2) gfx::line(x, p - 5, x, p + 5);
}
}  // namespace

// A neighbouring line is drawn where it falls on the screen: for xr 200 the next meridian is at
// 600. Longitude labels drop by one to the right, latitude labels by one downward.
void drawZoomGrid(int xr, int yr, int latRef, int lonRef) {
  gfx::setLineStyle(gfx::LineStyle::Dotted);
  gfx::setColour(9);
  gfx::line(xr, 0, xr, 479);
  gfx::line(10, yr, 630, yr);
  if (xr + 400 < 630) gfx::line(xr + 400, 0, xr + 400, 479);
  if (xr - 400 > 0) gfx::line(xr - 400, 0, xr - 400, 479);
  if (yr + 400 < 479) gfx::line(10, yr + 400, 630, yr + 400);
  if (yr - 400 > 0) gfx::line(10, yr - 400, 630, yr - 400);

  gfx::setLineStyle(gfx::LineStyle::Solid);
  gfx::setColour(12);
  meridianTicks(xr, yr, yr + 400);
  if (xr + 400 < 640) meridianTicks(xr + 400, yr, yr + 400);
  if (xr - 400 > 0) meridianTicks(xr - 400, yr, yr - 400);
  parallelTicks(yr, xr, xr + 400);
  if (yr + 400 < 479) parallelTicks(yr + 400, xr, xr + 400);
  if (yr - 400 > 0) parallelTicks(yr - 400, xr, xr - 400);

  gfx::setColour(15);
  gfx::setTextSize(5);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  gfx::textAt(xr, 10, std::to_string(lonRef));
  if (xr + 400 < 630) gfx::textAt(xr + 400, 10, std::to_string(lonRef - 1));
  if (xr - 400 > 0) gfx::textAt(xr - 400, 10, std::to_string(lonRef + 1));
  gfx::textAt(10, yr - 5, std::to_string(latRef));
  if (yr + 400 < 479) gfx::textAt(10, yr + 395, std::to_string(latRef - 1));
  if (yr - 400 > 0) gfx::textAt(10, yr - 405, std::to_string(latRef + 1));
}

void zoomAt(ChartState& state, int x, int y) {
  const ZoomReference r = zoomReference(state.view, x, y);
  MouseHide();
  gfx::clearScreen();
  drawZoomGrid(r.xRef, r.yRef, r.latRef, r.lonRef);
  // This call takes the row before the column, the reverse of drawZoomGrid.
  setZoomBounds(state.view, r.yRef, r.xRef, r.latRef, r.lonRef);
  drawPoints(state);
  MouseShow();
  for (;;) {
    if (KeyWaiting()) {
      ReadKey();
      return;
    }
    const int bits = PollMouseButtons().heldOrPressed();
    // Left alone opens the airport box and the zoom goes on; another button, or both together,
    // ends it.
    if (bits == 1) {
      const MousePointer pointer = MouseStatus();
      showAirportBox(state, pointer.x, pointer.y);
    } else if (bits != 0) {
      // Without this the same click would act again on the normal view.
      settleButtons();
      return;
    }
    IdleWait(20);
  }
}

}  // namespace mapdeck
