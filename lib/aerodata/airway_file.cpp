#include "aerodata/airway_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "aerodata/data_files.h"
#include "aerodata/record_lookup.h"
#include "common/text/data_path.h"
#include "common/text/number_text.h"
#include "common/text/strfmt.h"

using common::strfmt;

namespace aerodata {
namespace {

// Airway lines are about 36 bytes; anything past this is no part of a field that reads.
constexpr std::size_t kMaxAirwayLine = 256;

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view nextToken(std::string_view& text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  std::size_t start = i;
  while (i < text.size() && !isSpace(text[i])) ++i;
  std::string_view token = text.substr(start, i - start);
  text.remove_prefix(i);
  return token;
}

// A whole token as a finite single-precision real.
bool parseReal(std::string_view token, float& value) {
  double parsed = 0;
  if (!common::wholeReal(token, parsed) || parsed > 3.0e38 || parsed < -3.0e38) return false;
  value = static_cast<float>(parsed);
  return true;
}

// Why the kind's ".dat" file cannot serve the airway at offset, beyond its own "cannot open"
// message: something other than a regular file under its name, or an offset past its end.
std::optional<Fatal> dataFault(const FileSource& data, AirwayKind kind, std::int32_t offset) {
  if (data.failure().notRegular) return notRegular(airwayDataFile(kind), 255);
  if (data.isOpen() && (offset < 0 || offset >= data.size()))
    return damaged(airwayDataFile(kind), 255);
  return std::nullopt;
}

}  // namespace

const char* airwayIndexFile(AirwayKind kind) {
  return kind == AirwayKind::Low ? files::kLowAirwayIndex : files::kJetAirwayIndex;
}
const char* airwayDataFile(AirwayKind kind) {
  return kind == AirwayKind::Low ? files::kLowAirwayData : files::kJetAirwayData;
}

std::string normaliseAirwayName(std::string_view name) {
  if (name.empty()) return {};
  char letter = name[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  // The number the rest starts with, as atoi reads it; only its size counts.
  std::int64_t number = common::leadingInteger(name.substr(1));
  number = std::min<std::int64_t>(number < 0 ? -number : number, INT32_MAX);
  return strfmt("%c%03d", letter, static_cast<int>(number));
}

bool parseAirwayLine(std::string_view line, AirwayRecord& out) {
  std::string_view airway = nextToken(line);
  std::string_view fix = nextToken(line);
  std::string_view latitude = nextToken(line);
  std::string_view longitude = nextToken(line);
  std::string_view flag = nextToken(line);
  AirwayRecord record;
  if (flag.empty() || !parseReal(latitude, record.latitude) ||
      !parseReal(longitude, record.longitude))
    return false;
  record.airway = airway;
  record.fix = fix;
  record.navFlag = flag.front();
  out = std::move(record);
  return true;
}

AirwayCursor::AirwayCursor(const ByteSource& data, std::string_view airway, std::int32_t offset)
    : lines_(data, offset, kMaxAirwayLine), airway_(airway) {}

bool AirwayCursor::next(AirwayRecord& record) {
  if (ended_) return false;
  if (!lines_.next(text_) || !parseAirwayLine(text_, record) || record.airway != airway_) {
    ended_ = true;
    return false;
  }
  return true;
}

int checkAirwaySegment(const ByteSource& data, std::string_view airway, std::string_view fromFix,
                       std::string_view toFix, std::int32_t offset) {
  AirwayCursor cursor(data, airway, offset);
  AirwayRecord line;
  int mark = 0;
  while (cursor.next(line)) {
    if (line.fix == fromFix) mark |= 1;
    if (line.fix == toFix) mark |= 2;
    if (mark == 3) return 0;
  }
  return mark == 1 ? 1 : -1;
}

Segment airwaySegment(const ByteSource& data, std::string_view airway, std::string_view fromFix,
                      std::string_view toFix, std::int32_t offset) {
  Segment segment;
  std::vector<SegmentFix> list;
  bool inside = false, reversed = false;
  AirwayCursor cursor(data, airway, offset);
  AirwayRecord line;
  while (cursor.next(line)) {
    if (inside) {
      if (list.size() == kSegmentCapacity) {
        segment.tooLong = true;
        return segment;
      }
      list.push_back({line.fix.substr(0, 5), line.navFlag});
    }
    if (line.fix == fromFix) inside = !inside;
    if (line.fix == toFix) {
      if (!inside) reversed = !reversed;
      inside = !inside;
    }
  }
  // The last entry is the far end fix itself: toFix, or fromFix when flown against the order.
  if (list.size() >= 2) {
    list.pop_back();
    if (reversed)
      segment.fixes.assign(list.rbegin(), list.rend());
    else
      segment.fixes = std::move(list);
  }
  return segment;
}

SegmentCheck checkAirwaySegment(AirwayKind kind, std::string_view airway, std::string_view fromFix,
                                std::string_view toFix, std::int32_t offset) {
  SegmentCheck check;
  FileSource data(common::dataFilePath(airwayDataFile(kind)));
  if ((check.fatal = dataFault(data, kind, offset))) return check;
  // The airway's own words, then the file that could not be opened and why.
  if (!data.isOpen())
    check.fatal =
        cannotOpen(strfmt("Unable to open file for %.*s (%s: %s)", static_cast<int>(airway.size()),
                          airway.data(), airwayDataFile(kind), std::strerror(data.openError())),
                   255);
  else
    check.result = checkAirwaySegment(data, airway, fromFix, toFix, offset);
  return check;
}

Segment airwaySegment(AirwayKind kind, std::string_view airway, std::string_view fromFix,
                      std::string_view toFix, std::int32_t offset) {
  FileSource data(common::dataFilePath(airwayDataFile(kind)));
  if (std::optional<Fatal> fault = dataFault(data, kind, offset)) {
    Segment segment;
    segment.fatal = std::move(fault);
    return segment;
  }
  if (!data.isOpen()) {
    Segment segment;
    segment.fatal = cannotOpen(strfmt("Unable to open %s", airwayDataFile(kind)), 255);
    return segment;
  }
  return airwaySegment(data, airway, fromFix, toFix, offset);
}

AirwayLines readAirway(AirwayKind kind, std::string_view airway, std::int32_t offset) {
  AirwayLines lines;
  FileSource data(common::dataFilePath(airwayDataFile(kind)));
  if ((lines.fatal = dataFault(data, kind, offset))) return lines;
  if (!data.isOpen()) {
    lines.fatal =
        cannotOpen(strfmt("Can't open %s, err=%d", airwayDataFile(kind), data.openError()), 255);
    return lines;
  }
  AirwayCursor cursor(data, airway, offset);
  AirwayRecord record;
  while (cursor.next(record)) lines.records.push_back(std::move(record));
  return lines;
}

}  // namespace aerodata
