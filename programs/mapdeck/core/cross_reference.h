#pragma once
// The cross-reference files "nav2low.xrf" and "nav2jet.xrf": entries of navaid ident,
// normalised airway name and a third field the chart does not use, in any order, saying
// that the airway passes the navaid.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aerodata/byte_source.h"
#include "aerodata/chart_layout.h"

namespace mapdeck {

// Longest airway name the chart keeps ("V1234" and the like).
inline constexpr std::size_t kAirwayNameLength =
    aerodata::chart_layout::cross_reference::kAirwayNameMax;

// The airways of the navaid's entries in file order, an airway repeated by consecutive
// matching entries listed once. Names are cut to kAirwayNameLength; an entry short of its
// three fields (at the end of the file) is not used.
std::vector<std::string> airwaysAtNavaid(const aerodata::ByteSource& xrf, std::string_view navaid);

// The same on a file of the current directory; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> airwaysAtNavaid(const char* file, std::string_view navaid);

}  // namespace mapdeck
