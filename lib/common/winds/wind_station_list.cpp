#include "common/winds/wind_station_list.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/strfmt.h"
#include "common/text/text_fields.h"

namespace common {

namespace {

constexpr std::size_t kMaxLineLength = 80;

// The whole token as a finite real (the positions are read as doubles, not floats, so the
// nearest station is the same whoever computes it).
bool parseReal(std::string_view token, double& value) {
  std::string text(token);
  char* end = nullptr;
  errno = 0;
  double parsed = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE ||
      !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

bool parseStation(std::string_view line, RefStation& station) {
  auto tokens = splitTokens(line);
  double latDegrees, latMinutes, lonDegrees, lonMinutes;
  if (tokens.size() < 6 || tokens[0].size() > kRefIdentLength ||
      !parseReal(tokens[1], latDegrees) || !parseReal(tokens[2], latMinutes) ||
      !parseReal(tokens[3], lonDegrees) || !parseReal(tokens[4], lonMinutes) ||
      !parseIntField(tokens[5], station.magVar) || station.magVar < -180 || station.magVar > 180)
    return false;
  station.ident = std::string(tokens[0]);
  station.latitude = latDegrees + latMinutes / 60.0;
  station.longitude = lonDegrees + lonMinutes / 60.0;
  return true;
}

}  // namespace

std::vector<RefStation> parseRefStations(TextLineReader& lines) {
  std::vector<RefStation> stations;
  std::string line;
  TextLineReader::Result result;
  while (stations.size() < kMaxRefStations && (result = lines.next(line)) != TextLineReader::End) {
    if (result != TextLineReader::Line) break;
    if (splitTokens(line).empty()) continue;
    RefStation station;
    if (!parseStation(line, station)) break;
    stations.push_back(std::move(station));
  }
  return stations;
}

std::string refStationLine(std::string_view ident, int latDegrees, double latMinutes,
                           int lonDegrees, double lonMinutes, int magVar) {
  return strfmt("%-4s %2d %5.2f %3d %5.2f %3d\r\n", std::string(ident).c_str(), latDegrees,
                latMinutes, lonDegrees, lonMinutes, magVar);
}

bool readRefStations(const std::string& path, std::vector<RefStation>& stations) {
  File file(openForReading(path));
  if (!file) return false;
  TextLineReader lines(file.get(), kMaxLineLength);
  stations = parseRefStations(lines);
  return true;
}

}  // namespace common
