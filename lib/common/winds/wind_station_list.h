#pragma once
// The winds-aloft reference stations ("windalft.loc"), as the data builder writes them: one
// station a line, "ident latDegrees latMinutes lonDegrees lonMinutes magVar", blank
// separated ("%-4s %2d %5.2f %3d %5.2f %3d"), longitude west positive, CR LF line ends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_lines.h"

namespace common {

inline constexpr const char* kWindStationFile = "windalft.loc";
inline constexpr std::size_t kMaxRefStations = 175;
inline constexpr std::size_t kRefIdentLength = 7;

struct RefStation {
  std::string ident;     // up to 7 characters
  double latitude = 0;   // decimal degrees, north positive
  double longitude = 0;  // decimal degrees, west positive
  int magVar = 0;        // added to every direction taken from the station
};

// Reads stations until the end, the first line that holds no station, or kMaxRefStations.
// Blank lines are skipped.
std::vector<RefStation> parseRefStations(TextLineReader& lines);
// The same from a file; false when it cannot be opened.
bool readRefStations(const std::string& path, std::vector<RefStation>& stations);

// One station's line as the data builder writes it, CR LF included.
std::string refStationLine(std::string_view ident, int latDegrees, double latMinutes,
                           int lonDegrees, double lonMinutes, int magVar);

}  // namespace common
