#include "common/plan/work_files.h"

#include <cerrno>
#include <cstdio>

#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/strfmt.h"
#include "common/text/text_fields.h"
#include "common/text/text_lines.h"

namespace common {

namespace {

// The longest line a work file holds; anything longer is not one of its records.
constexpr size_t kMaxLineLength = 98;
constexpr size_t kNameLineKept = 81;

bool isBlank(std::string_view line, size_t column) {
  return column < line.size() && line[column] == ' ';
}

bool parseEndpointNameLine(const std::string& raw, Endpoint& endpoint) {
  std::string line = raw;
  if (line.size() < 77) line.resize(77, ' ');
  endpoint.nameLine = raw.substr(0, kNameLineKept);
  endpoint.name = std::string(1, line[5]) + trimTrailing(columns(line, 6, 46));
  endpoint.city = trimTrailing(columns(line, 48, 73));
  endpoint.state = std::string(columns(line, 75, 76));
  return true;
}

bool parseEndpointPositionLine(const std::string& line, Endpoint& endpoint) {
  auto tokens = splitTokens(line);
  if (tokens.size() < 7) return false;
  endpoint.ident = std::string(tokens[0]);
  endpoint.fss = std::string(tokens[1]);
  return parseFloatField(tokens[2], endpoint.latitude) && parseFloatField(tokens[3], endpoint.longitude) &&
         parseIntField(tokens[4], endpoint.magVar) && parseIntField(tokens[5], endpoint.elevation) &&
         parseFloatField(tokens[6], endpoint.ctaf);
}

std::string endpointNameLine(const Endpoint& e) {
  return strfmt("%-4.4s %-42.42s %-26.26s %-2.2s", e.ident.c_str(), e.name.c_str(), e.city.c_str(),
                e.state.c_str());
}

std::string endpointPositionLine(const Endpoint& e) {
  return strfmt("%-4.4s %-3.3s %8.4f %8.4f %3d %5d %6.2f", e.ident.c_str(), e.fss.c_str(), e.latitude,
                e.longitude, e.magVar, e.elevation, e.ctaf);
}

std::string firstToken(std::string_view line) {
  auto tokens = splitTokens(line);
  return tokens.empty() ? std::string() : std::string(tokens[0]);
}

}  // namespace

std::string unableToOpen(const std::string& file) { return "Unable to open " + file; }

std::string openFailed(const std::string& file, const OpenFailure& failure) {
  return failure.notRegular ? notRegularFile(file) : unableToOpen(file);
}

std::string lineCannotBeRead(const std::string& file, int line) {
  return strfmt("%s: line %d cannot be read", file.c_str(), line);
}

bool writeEndpointFile(const Endpoint& origin, const Endpoint& destination, std::string& error) {
  // Written whole or not at all: readers rely on all four lines.
  std::string text;
  appendLine(text, endpointNameLine(origin));
  appendLine(text, endpointPositionLine(origin));
  appendLine(text, endpointNameLine(destination));
  appendLine(text, endpointPositionLine(destination));
  if (!writeWholeFile(kEndpointFile, text)) {
    error = unableToWrite(kEndpointFile);
    return false;
  }
  return true;
}

bool readEndpointFile(Endpoint& origin, Endpoint& destination, std::string& error) {
  OpenFailure failure;
  File file(openForReading(kEndpointFile, failure));
  if (!file) {
    error = openFailed(kEndpointFile, failure);
    return false;
  }
  TextLineReader reader(file.get(), kMaxLineLength);
  Endpoint* endpoints[2] = {&origin, &destination};
  std::string line;
  for (int i = 0; i < 4; ++i) {
    bool ok = reader.next(line) == TextLineReader::Line;
    Endpoint& endpoint = *endpoints[i / 2];
    ok = ok && (i % 2 == 0 ? parseEndpointNameLine(line, endpoint) : parseEndpointPositionLine(line, endpoint));
    if (!ok) {
      error = lineCannotBeRead(kEndpointFile, i + 1);
      return false;
    }
  }
  return true;
}

std::string formatWaypoint(const Waypoint& w) {
  // Control characters from a damaged database would break the line or shift its columns.
  auto text = [](std::string field) {
    for (char& c : field)
      if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return field;
  };
  char navClass = static_cast<unsigned char>(w.navClass) < ' ' ? ' ' : w.navClass;
  if (w.form == WaypointForm::Intersection)
    return strfmt("%-5.5s %7.4f %8.4f %c %s %s", text(w.ident).c_str(), w.latitude, w.longitude, w.navFlag,
                  text(fitWidth(w.fixType, 2)).c_str(), text(w.description).c_str());
  return strfmt("%-5.5s %7.4f %8.4f Y %6.2f %s %s %s %c %3d", text(w.ident).c_str(), w.latitude, w.longitude,
                w.frequency, text(fitWidth(w.name, 19)).c_str(), text(fitWidth(w.state, 2)).c_str(),
                text(fitWidth(w.navType, 6)).c_str(), navClass, w.magVar);
}

bool parseWaypoint(const std::string& line, Waypoint& w) {
  // The ident starts the line and ends before column 5; the numbers sit in their columns.
  if (line.size() < 24 || line[0] == ' ' || !isBlank(line, 5) || !isBlank(line, 13) || !isBlank(line, 22))
    return false;
  std::string ident = firstToken(columns(line, 0, 4));
  for (size_t column = ident.size(); column < 5; ++column)  // nothing after the ident but blanks
    if (line[column] != ' ') return false;
  if (!parseFloatField(columns(line, 6, 12), w.latitude) || !parseFloatField(columns(line, 14, 21), w.longitude))
    return false;
  w.ident = ident;
  w.navFlag = line[23];
  if (ident.size() == 5) {
    if (line.size() < 26 || !isBlank(line, 24)) return false;  // the type code may be one letter
    w.form = WaypointForm::Intersection;
    w.fixType = std::string(columns(line, 25, 26));
    w.description = line.size() > 28 ? line.substr(28) : std::string();
    return true;
  }
  if (line.size() < 67) return false;
  for (size_t column : {24, 31, 51, 54, 61, 63})
    if (!isBlank(line, column)) return false;
  if (!parseFloatField(columns(line, 25, 30), w.frequency) || !parseIntField(columns(line, 64, 66), w.magVar))
    return false;
  w.form = WaypointForm::Navaid;
  w.frequencyText = std::string(columns(line, 25, 29));
  w.name = std::string(columns(line, 32, 50));
  w.state = std::string(columns(line, 52, 53));
  w.navType = std::string(columns(line, 55, 60));
  w.navClass = line[62];
  return true;
}

bool readRouteFile(std::vector<Waypoint>& waypoints, std::string& error) {
  waypoints.clear();
  OpenFailure failure;
  File file(openForReading(kRouteFile, failure));
  if (!file) {
    error = openFailed(kRouteFile, failure);
    return false;
  }
  TextLineReader reader(file.get(), kMaxLineLength);
  std::string line;
  TextLineReader::Result result;
  while ((result = reader.next(line)) != TextLineReader::End) {
    Waypoint waypoint;
    if (result != TextLineReader::Line || !parseWaypoint(line, waypoint)) {
      error = lineCannotBeRead(kRouteFile, reader.lineNumber());
      return false;
    }
    if (static_cast<int>(waypoints.size()) == kMaxWaypoints) {
      error = strfmt("%s: more than %d waypoints", kRouteFile, kMaxWaypoints);
      return false;
    }
    waypoints.push_back(waypoint);
  }
  return true;
}

bool readWindFile(std::vector<WindEntry>& winds, std::string& error, size_t maxEntries) {
  winds.clear();
  OpenFailure failure;
  File file(openForReading(kWindFile, failure));
  if (!file) {
    error = openFailed(kWindFile, failure);
    return false;
  }
  TextLineReader reader(file.get(), kMaxLineLength);
  std::string line;
  TextLineReader::Result result;
  while (winds.size() < maxEntries && (result = reader.next(line)) != TextLineReader::End) {
    auto tokens = splitTokens(line);
    if (result == TextLineReader::Line && tokens.empty()) continue;  // entries are read by tokens
    WindEntry entry;
    if (result != TextLineReader::Line || tokens.size() < 3 || !parseIntField(tokens[1], entry.windDir) ||
        !parseIntField(tokens[2], entry.windVel)) {
      error = lineCannotBeRead(kWindFile, reader.lineNumber());
      return false;
    }
    entry.ident = std::string(tokens[0]);
    winds.push_back(entry);
  }
  return true;
}

bool writeWindFile(const std::vector<WindEntry>& winds, std::string& error) {
  std::string text;
  for (const WindEntry& wind : winds)
    appendLine(text, strfmt("%s %3d %3d", wind.ident.c_str(), wind.windDir, wind.windVel));
  if (!writeWholeFile(kWindFile, text)) {
    error = unableToWrite(kWindFile);
    return false;
  }
  return true;
}

bool keepWaypoints(const std::vector<std::string>& idents, std::string& error) {
  OpenFailure failure;
  File route(openForReading(kRouteFile, failure));
  if (!route) {
    error = openFailed(kRouteFile, failure);
    return false;
  }
  TextLineReader reader(route.get(), kMaxLineLength);
  std::string kept, line;
  for (const std::string& ident : idents) {
    TextLineReader::Result result;
    while ((result = reader.next(line)) != TextLineReader::End) {
      if (result != TextLineReader::Line) {
        error = lineCannotBeRead(kRouteFile, reader.lineNumber());
        return false;
      }
      if (firstToken(line) == ident) {
        appendLine(kept, line);
        break;
      }
    }
  }
  route.reset();
  if (!writeWholeFile(kTempRouteFile, kept)) {
    error = unableToWrite(kTempRouteFile);
    return false;
  }
  // rename replaces the old file in one step, so the route is never missing. A route file
  // that is a link keeps it: the file it names is replaced, or, on another file system,
  // written whole beside it.
  const std::string target = writtenFile(kRouteFile);
  if (std::rename(kTempRouteFile, target.c_str()) == 0) return true;
  const bool copied = errno == EXDEV && writeWholeFile(target, kept);
  std::remove(kTempRouteFile);
  if (!copied) error = unableToWrite(kRouteFile);
  return copied;
}

}  // namespace common
