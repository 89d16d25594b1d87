#pragma once
// Text layout of the chart's own files and the airway cross-references (names in
// aerodata/data_files.h). The data builder writes its lines with these definitions and the
// chart reads them with these limits, so the two can never disagree.
//
// Fields are blank-separated and read as scanf conversions take them ("%s", "%d", "%ld",
// "%f"); every line ends CR LF.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "aerodata/record_layout.h"

namespace aerodata::chart_layout {

namespace detail {
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}
}  // namespace detail

// "apt.loc": "ident latitude longitude privateFlag blueFlag runwayLength" an airport, by whole
// latitude degree, then by longitude. The file starts with an empty line: an offset of 0 in
// "apt.ldx" stands for an empty cell, so no airport may sit there.
namespace airport_location {
inline constexpr std::size_t kIdentMax = 4;
inline constexpr std::string_view kLeadingLine = "\r\n";
inline std::string line(std::string_view ident, float latitude, float longitude, bool privateUse,
                        bool tower, int runwayLength) {
  return detail::format("%-*s %8.4f %9.4f %d %d %d\r\n", static_cast<int>(kIdentMax),
                        std::string(ident).c_str(), static_cast<double>(latitude),
                        static_cast<double>(longitude), privateUse ? 1 : 0, tower ? 1 : 0,
                        runwayLength);
}
}  // namespace airport_location

// "apt.ldx": "latitude longitude offset" of the first airport of each whole-degree cell.
namespace airport_cell_index {
inline std::string line(int latitude, int longitude, long offset) {
  return detail::format("%d %d %ld\r\n", latitude, longitude, offset);
}
}  // namespace airport_cell_index

// "nav.loc": "ident latitude longitude magVar" a charted navaid, by latitude.
namespace navaid_location {
inline constexpr std::size_t kIdentMax = 3;
inline std::string line(std::string_view ident, float latitude, float longitude, int magVar) {
  return detail::format("%-*s %8.4f %9.4f %d\r\n", static_cast<int>(kIdentMax),
                        std::string(ident).c_str(), static_cast<double>(latitude),
                        static_cast<double>(longitude), magVar);
}
}  // namespace navaid_location

// "nav.ldx": "latitude offset" of the first navaid of each whole latitude degree.
namespace navaid_latitude_index {
inline std::string line(int latitude, long offset) {
  return detail::format("%d %ld\r\n", latitude, offset);
}
}  // namespace navaid_latitude_index

// "nav2low.xrf", "nav2jet.xrf": "navaid airway position", the navaid's first line number on
// the normalised airway (1 for its first fix).
namespace cross_reference {
inline constexpr std::size_t kNavaidMax = navaid_location::kIdentMax;
inline constexpr std::size_t kAirwayNameMax = layout::airway::kNameMax;
inline std::string line(std::string_view navaid, std::string_view airway, std::size_t position) {
  return detail::format("%-*s %-*s %zu\r\n", static_cast<int>(kNavaidMax),
                        std::string(navaid).c_str(), static_cast<int>(kAirwayNameMax),
                        std::string(airway).c_str(), position);
}
}  // namespace cross_reference

}  // namespace aerodata::chart_layout
