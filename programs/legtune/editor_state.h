#pragma once
// What the editor keeps between keys: the rows of the list, the window's first row and the
// cursor's field. The wind values themselves live on the screen; a row's text is updated
// from the screen whenever the row leaves the window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/plan/work_files.h"
#include "screen/screen_image.h"

namespace legtune {

// The origin, every waypoint the route file may hold, and the destination in the last row.
inline constexpr int kListRows = common::kMaxWaypoints + 2;
inline constexpr int kDestinationRow = kListRows - 1;

struct ListRow {
  std::string text;
  char flag = 'Y';  // the waypoint's navFlag; '0': not needed for navigation
};

struct EditorState {
  std::array<ListRow, kListRows> rows{};
  int rowCount = 0;  // the origin and the shown waypoints; the destination is not counted
  int topRow = 0;    // the row on the window's first line
  int field = 0;     // 0 to 59: three a window line (ident, direction, velocity)
  int col = 0;       // the cursor's screen column within the field
  // The cursor has just come to the field (or the window moved another row under it) and
  // nothing was typed or moved there since: a digit typed now replaces the whole old wind.
  bool freshField = false;
  int32_t cruiseAltitude = 0;
  std::optional<int> departure;  // minutes after midnight, UTC; none when the plan gives none
  common::Endpoint origin;       // as loaded, for the winds aloft
  screen::ScreenImage image{};   // "legtune.scd", copied to the screen at every load
};

EditorState& editor();

}  // namespace legtune
