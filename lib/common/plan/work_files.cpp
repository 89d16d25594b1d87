/*
 * Formats, parses and replaces the plan's text work files, with column positions taken from one
 * shared layout. Writers build the whole text in memory and hand it to writeWholeFile in a single
 * call. Readers take bounded lines from a TextLineReader, turn them into records and stop at the
 * first bad one with a message naming file and line. The file functions return false and set error
 * on failure; whatever a reader had stored by then stays in its output. keepWaypoints does both
 * jobs: it filters the route and swaps the result in through a temporary file.
 */
#include "common/plan/work_files.h"

#include <cerrno>
#include <cstdio>

#include "common/plan/work_file_layout.h"
#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/strfmt.h"
#include "common/text/text_fields.h"
#include "common/text/text_lines.h"

namespace common {

namespace {

namespace layout = work_layout;
using layout::Column;

using layout::kMaxLineLength;
// More than the 77 columns of a name record and less than the longest line accepted, so some text
// after the record is kept too.
constexpr size_t kNameLineKept = 81;

// The columns function takes the last column inclusively, hence last() and not end().
std::string_view field(std::string_view line, Column column) {
  return columns(line, column.start, column.last());
}

// Tells whether the field is still in its place: an overlong value before it would cover this
// blank. For a column starting at 0 the subtraction wraps to a huge number, so the answer is false
// and nothing is indexed.
bool blankBefore(std::string_view line, Column column) {
  return column.start - 1 < line.size() && line[column.start - 1] == ' ';
}

// A record text as one field of a line: a control character from a damaged database would
// break the line or shift its columns, so it shows as a blank.
char lineSafe(char c) { return static_cast<unsigned char>(c) < ' ' ? ' ' : c; }

// Replaces byte for byte, so the length stays the same: "LOS\r\nANGELES" gets two blanks.
std::string lineSafe(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) c = lineSafe(c);
  return safe;
}

// The fields of a line in column order, each after its blank.
class LineFields {
 public:
  // The value is cleaned first and then cut or padded to exactly the column's width.
  LineFields& text(Column column, std::string_view value) {
    return put(column, fitWidth(lineSafe(value), column.width));
  }
  // The width is a minimum: 33.9425 in width 8 with 4 decimals becomes " 33.9425", and a longer
  // number is not cut.
  LineFields& real(Column column, double value) {
    return put(column, strfmt("%*.*f", static_cast<int>(column.width), column.decimals, value));
  }
  LineFields& whole(Column column, int value) {
    return put(column, strfmt("%*d", static_cast<int>(column.width), value));
  }
  // Takes the character as given, so formatWaypoint passes the class through lineSafe itself.
  LineFields& letter(Column column, char value) { return put(column, std::string(1, value)); }
  // Unpadded, to the end of the line.
  LineFields& rest(std::string_view value) {
    line_ += ' ';
    line_ += lineSafe(value);
    return *this;
  }
  // The reference lives only as long as the object. The callers chain on a temporary, so they must
  // copy the line before the statement ends, as returning std::string does.
  const std::string& line() const { return line_; }

 private:
  // Values are appended, not placed at column.start, so positions come out right only if the
  // fields are added in layout order with none left out.
  LineFields& put(Column column, const std::string& value) {
    if (column.start > 0) line_ += ' ';
    line_ += value;
    return *this;
  }
  std::string line_;
};

// The readers take the position line by tokens: a blank in the station ident would shift
// every token after it.
std::string stationToken(std::string fss) {
  for (char& c : fss)
    if (static_cast<unsigned char>(c) <= ' ') c = '-';
  return fss.empty() ? "---" : fss;
}

// Does not take the ident, which comes from the position line. It accepts any text and returns
// true, so a bad name line is detected only by the line reader.
bool parseEndpointNameLine(const std::string& raw, Endpoint& endpoint) {
  using namespace layout::endpoint_name;
  std::string line = raw;
  // Padding a short line makes it possible to index the name's first column below.
  if (line.size() < kLength) line.resize(kLength, ' ');
  endpoint.nameLine = raw.substr(0, kNameLineKept);
  // The name's first character is kept even when blank.
  endpoint.name = std::string(1, line[name.start])
                      .append(trimTrailing(columns(line, name.start + 1, name.last())));
  endpoint.city = trimTrailing(field(line, city));
  endpoint.state = std::string(field(line, state));
  return true;
}

// Tokens after the seventh are ignored. When a number does not parse, the fields before it have
// already been stored in the endpoint.
bool parseEndpointPositionLine(const std::string& line, Endpoint& endpoint) {
  auto tokens = splitTokens(line);
  if (tokens.size() < 7) return false;
  endpoint.ident = std::string(tokens[0]);
  endpoint.fss = std::string(tokens[1]);
  return parseFloatField(tokens[2], endpoint.latitude) &&
         parseFloatField(tokens[3], endpoint.longitude) &&
         parseIntField(tokens[4], endpoint.magVar) &&
         parseIntField(tokens[5], endpoint.elevation) && parseFloatField(tokens[6], endpoint.ctaf);
}

std::string endpointNameLine(const Endpoint& e) {
  using namespace layout::endpoint_name;
  return LineFields()
      .text(ident, e.ident)
      .text(name, e.name)
      .text(city, e.city)
      .text(state, e.state)
      .line();
}

std::string endpointPositionLine(const Endpoint& e) {
  using namespace layout::endpoint_position;
  return LineFields()
      .text(ident, e.ident)
      .text(fss, stationToken(e.fss))
      .real(latitude, e.latitude)
      .real(longitude, e.longitude)
      .whole(magVar, e.magVar)
      .whole(elevation, e.elevation)
      .real(ctaf, e.ctaf)
      .line();
}

std::string firstToken(std::string_view line) {
  auto tokens = splitTokens(line);
  return tokens.empty() ? std::string() : std::string(tokens[0]);
}

}  // namespace

std::string unableToOpen(const std::string& file) { return "Unable to open " + file; }

// Something that exists but is no regular file gets its own message, so it is not mistaken for a
// missing one.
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
  // openForReading fills this in, and it is looked at only when no file came back.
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
    // Halving the index picks the endpoint and its parity the kind of line: 0 and 1 are the
    // origin's name and position, 2 and 3 the destination's.
    Endpoint& endpoint = *endpoints[i / 2];
    ok = ok && (i % 2 == 0 ? parseEndpointNameLine(line, endpoint)
                           : parseEndpointPositionLine(line, endpoint));
    if (!ok) {
      error = lineCannotBeRead(kEndpointFile, i + 1);
      return false;
    }
  }
  return true;
}

bool isIntersectionIdent(std::string_view ident) {
  return ident.size() == layout::waypoint::ident.width;
}

// The form decides the layout here, while parseWaypoint decides by ident length. The two must
// agree for the line to read back as the same kind of waypoint.
std::string formatWaypoint(const Waypoint& w) {
  using namespace layout::waypoint;
  LineFields fields;
  fields.text(ident, w.ident).real(latitude, w.latitude).real(longitude, w.longitude);
  if (w.form == WaypointForm::Intersection)
    return fields.letter(navFlag, w.navFlag).text(fixType, w.fixType).rest(w.description).line();
  // A navaid's flag is written as Y whatever navFlag holds.
  return fields.letter(navFlag, 'Y')
      .real(frequency, w.frequency)
      .text(name, w.name)
      .text(state, w.state)
      .text(navType, w.navType)
      .letter(navClass, lineSafe(w.navClass))
      .whole(magVar, w.magVar)
      .line();
}

// The length is checked first because the later tests index the line directly. On failure w may be
// partly filled, so callers should use it only after true.
bool parseWaypoint(const std::string& line, Waypoint& w) {
  using namespace layout::waypoint;
  // The ident starts the line and ends before its column's end; the numbers sit in their columns.
  if (line.size() < navFlag.end() || line[0] == ' ' || !blankBefore(line, latitude) ||
      !blankBefore(line, longitude) || !blankBefore(line, navFlag))
    return false;
  std::string identText = firstToken(field(line, ident));
  // "LA X" gives the token "LA", and the X at column 3 is then found here.
  for (size_t column = identText.size(); column < ident.width;
       ++column)  // nothing after the ident but blanks
    if (line[column] != ' ') return false;
  if (!parseFloatField(field(line, latitude), w.latitude) ||
      !parseFloatField(field(line, longitude), w.longitude))
    return false;
  w.ident = identText;
  w.navFlag = line[navFlag.start];
  if (isIntersectionIdent(identText)) {
    // The type code may be one letter.
    if (line.size() < fixType.start + 1 || !blankBefore(line, fixType)) return false;
    w.form = WaypointForm::Intersection;
    w.fixType = std::string(field(line, fixType));
    // Lines that end at or before the description's column mean an empty description; substr would
    // throw for a start beyond the end.
    w.description =
        line.size() > kDescriptionStart ? line.substr(kDescriptionStart) : std::string();
    return true;
  }
  if (line.size() < kNavaidLength) return false;
  // These blanks catch a shifted line that might still parse: a frequency of 1113.60 puts its last
  // digit where the blank before the name belongs.
  for (Column column : {frequency, name, state, navType, navClass, magVar})
    if (!blankBefore(line, column)) return false;
  if (!parseFloatField(field(line, frequency), w.frequency) ||
      !parseIntField(field(line, magVar), w.magVar))
    return false;
  w.form = WaypointForm::Navaid;
  // The characters are kept as they stand in the line, so 113.60 does not lose its last zero by
  // passing through a float.
  w.frequencyText =
      std::string(columns(line, frequency.start, frequency.start + kFrequencyTextWidth - 1));
  w.name = std::string(field(line, name));
  w.state = std::string(field(line, state));
  w.navType = std::string(field(line, navType));
  w.navClass = line[navClass.start];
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
    // Checked before adding, so a route of exactly kMaxWaypoints is accepted. The extra line has
    // been parsed by now, and a malformed one is reported as unreadable instead.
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
  // The count is tested before the next line is fetched, so a fault beyond the last wanted entry
  // does not fail the read.
  while (winds.size() < maxEntries && (result = reader.next(line)) != TextLineReader::End) {
    auto tokens = splitTokens(line);
    // Only a line that was read properly may be skipped as blank; any other result goes on to the
    // error below.
    if (result == TextLineReader::Line && tokens.empty()) continue;  // entries are read by tokens
    WindEntry entry;
    if (result != TextLineReader::Line || tokens.size() < 3 ||
        !parseIntField(tokens[1], entry.windDir) || !parseIntField(tokens[2], entry.windVel)) {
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
    appendLine(text, strfmt("%s %*d %*d", wind.ident.c_str(),
                            static_cast<int>(work_layout::wind::kDirectionWidth), wind.windDir,
                            static_cast<int>(work_layout::wind::kSpeedWidth), wind.windVel));
  if (!writeWholeFile(kWindFile, text)) {
    error = unableToWrite(kWindFile);
    return false;
  }
  return true;
}

// Makes one forward pass over the route, each ident taking the next line that starts with it. The
// idents must therefore be in route order: one that is not found ahead runs the reader to the end
// of the file.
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
        // Nothing has been written yet, so the route stays as it was.
        return false;
      }
      if (firstToken(line) == ident) {
        appendLine(kept, line);
        break;
      }
    }
  }
  // Everything needed is in kept by now, so the route is closed before it is replaced.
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
  // errno is read straight after the failed rename, before another call can change it. Only EXDEV,
  // a target on another file system, allows the copy; other errors count as failure.
  const bool copied = errno == EXDEV && writeWholeFile(target, kept);
  // Needed after a successful copy as well as after a failure, because in both cases the rename
  // did not use up the temporary file.
  std::remove(kTempRouteFile);
  if (!copied) error = unableToWrite(kRouteFile);
  return copied;
}

}  // namespace common
