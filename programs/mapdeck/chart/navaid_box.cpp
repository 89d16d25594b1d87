/*
 * Looks up the navaid under the pointer in the data file and shows its record, or a no-data
 * message, in a box that stays until a key or button; a second box reports a navaid without
 * airways.
 */
#include "mapdeck/chart/navaid_box.h"

#include "aerodata/navaid_file.h"
#include "common/text/strfmt.h"
#include "mapdeck/chart/chart_box.h"
#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/core/navaid_box_text.h"
#include "mapdeck/core/pointed_navaid.h"

namespace mapdeck {

namespace gfx = platform::graphics;

void showNavaidBox(const ChartState& state, int x, int y) {
  const OnScreenPoint* navaid = navaidUnderPointer(state.navaids, x, y);
  if (!navaid) return;
  aerodata::NavaidRecord record;
  const aerodata::Lookup found = aerodata::findIdent(navaid->ident, record);
  // Handled before the box opens; chartFatal does not return.
  if (found.fatal) chartFatal(*found.fatal);
  const int top = navaidBoxTop(y);
  // 280 wide, so the closing line is centred at x 140.
  ChartBox box(180, top, 460, top + 80, 8);
  if (found.found) {
    gfx::setTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Top);
    const auto lines = navaidBoxLines(record);
    constexpr int kLineY[] = {1, 15, 29, 43};
    // Needs at least four lines from navaidBoxLines, one for each entry of kLineY.
    for (int i = 0; i < 4; ++i) gfx::textAt(3, kLineY[i], lines[i]);
    gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
    gfx::textAt(140, 63, "Hit any key to continue");
  } else {
    gfx::textAt(100, 50, "Error: NO DATA");
    gfx::textAt(100, 70, "Hit any Key");
  }
  box.waitForKeyOrButton();
}

void noAirwaysBox(const char* word) {
  // 240 wide, which puts x 120 in the middle.
  ChartBox box(200, 200, 440, 250, 1, "NO_AIR MALLOC ERROR\n");
  gfx::textAt(120, 6, common::strfmt("No %s airways to this VOR", word));
  gfx::textAt(120, 30, "Hit any key to continue");
  box.waitForKeyOrButton();
}

}  // namespace mapdeck
