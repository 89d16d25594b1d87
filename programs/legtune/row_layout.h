#pragma once
// Columns of the list's row texts. The rows are built and the cursor's wind fields placed
// with these definitions, so a wind always lands on the cells the cursor types into.
//
// Every form fills the same columns: the ident, the kind ("AIRPORT", "INTX-" and the fix
// type, or the navaid type), the latitude, the longitude, and an appended wind. Texts are
// cut or blank-padded to their width; numbers are right-aligned in at least their width,
// the blanks between fields are fixed.
#include "common/plan/work_file_layout.h"
#include "legtune/list_window.h"

namespace legtune::row_layout {

using common::work_layout::Column;

// The ident, cut to its form's length: an airport's 7, an intersection's 5, a navaid's 3.
inline constexpr Column ident{0, 11};
inline constexpr std::size_t kAirportIdent = 7, kIntersectionIdent = 5, kNavaidIdent = 3;
inline constexpr Column kind{11, 7};
// Of the kind column: the navaid type, or the fix type after "INTX-".
inline constexpr std::size_t kNavaidType = 6, kFixType = 2;
inline constexpr Column latitude{20, 9, 4};
inline constexpr Column longitude{32, 9, 4};
inline constexpr Column windDirection{51, 3};
inline constexpr Column windVelocity{65, 3};

// Where a text column shows on the screen: the rows start at the window's left edge.
constexpr int screenColumn(std::size_t textColumn) {
  return kWindowLeft + static_cast<int>(textColumn);
}

// The cursor on a row's ident stands just left of the text: nothing is typed there.
inline constexpr int kIdentCursorColumn = kWindowLeft - 1;

}  // namespace legtune::row_layout
