// apt.dat (X-Plane 1000 format, with the 810 runway row still accepted): airport headers,
// runways, helipads and frequencies. Every other row (taxiways, signs, lights, ...) is passed
// over by its row code alone, which keeps this parse close to the cost of decompression.
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>

#include "common/text/number_text.h"
#include "tools/databuild/line_source.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {

// The row code of a line, or -1 when it does not start with a number.
int rowCode(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  int code = 0, digits = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 6) {
    code = code * 10 + (line[i] - '0');
    ++i, ++digits;
  }
  if (digits == 0 || (i < line.size() && line[i] != ' ' && line[i] != '\t')) return -1;
  return code;
}

bool readPosition(std::string_view lat, std::string_view lon, LatLon& out) {
  double a, b;
  if (!common::wholeReal(lat, a) || !common::wholeReal(lon, b) || !validPosition(a, b))
    return false;
  out = {a, b};
  return true;
}

// The opposite end of a runway number: 08 becomes 26, L and R swap, C stays.
std::string reciprocal(std::string_view number) {
  long n = 0;
  std::size_t digits = 0;
  while (digits < number.size() && digits < 2 && number[digits] >= '0' && number[digits] <= '9')
    n = n * 10 + (number[digits++] - '0');
  if (digits == 0 || n < 1 || n > 36) return std::string(number);
  std::string suffix(number.substr(digits));
  if (suffix == "L")
    suffix = "R";
  else if (suffix == "R")
    suffix = "L";
  long r = n > 18 ? n - 18 : n + 18;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld", r);
  return text + suffix;
}

// A runway end that the source leaves unnumbered ("xxx").
bool unnumbered(std::string_view end) {
  if (end.size() != 3) return false;
  for (char c : end)
    if (c != 'x' && c != 'X') return false;
  return true;
}

// The number a runway end starts with ("31" of "31L"), 0 without one.
long leadingNumber(std::string_view end) {
  long n = 0;
  for (std::size_t i = 0; i < end.size() && i < 2 && end[i] >= '0' && end[i] <= '9'; ++i)
    n = n * 10 + (end[i] - '0');
  return n;
}

// An unnumbered end is the reciprocal of the other end. The lower number then comes first,
// as the source lists every other runway ("13/31").
void numberBothEnds(SourceRunway& r) {
  std::string* missing = unnumbered(r.end2) ? &r.end2 : unnumbered(r.end1) ? &r.end1 : nullptr;
  const std::string& other = missing == &r.end2 ? r.end1 : r.end2;
  if (missing == nullptr || unnumbered(other)) return;
  std::string derived = reciprocal(other);
  if (derived == other) return;  // no runway number to turn round
  *missing = derived;
  if (leadingNumber(r.end2) < leadingNumber(r.end1)) {
    std::swap(r.end1, r.end2);
    std::swap(r.a, r.b);
  }
}

// Row 100: width, surface, shoulder, smoothness, centre lights, edge lights, signs, then per
// end: designator, latitude, longitude, displaced threshold, blast pad, markings, approach
// lights, touchdown lights, REIL.
bool readRunway1000(const std::string_view* t, std::size_t n, SourceRunway& r) {
  if (n < 20) return false;
  double width;
  std::int32_t surface, edge;
  if (!common::wholeReal(t[1], width) || !common::wholeInteger(t[2], surface) ||
      !common::wholeInteger(t[6], edge))
    return false;
  if (!readPosition(t[9], t[10], r.a) || !readPosition(t[18], t[19], r.b)) return false;
  if (!(width >= 0 && width < 10000)) return false;
  r.end1 = std::string(t[8]);
  r.end2 = std::string(t[17]);
  numberBothEnds(r);
  r.widthFeet = width * kFeetPerMetre;
  r.surface = static_cast<int>(surface);
  r.edgeLights = edge >= 0 && edge <= 3 ? static_cast<int>(edge) : 0;
  return true;
}

// Row 10 of the 810 format: centre, number ("08L", "17x"; "xxx" is a taxiway), true heading,
// length and width in feet, lighting codes, surface. The ends lie half the length either
// side of the centre along the heading.
bool readRunway810(const std::string_view* t, std::size_t n, SourceRunway& r, bool& taxiway) {
  taxiway = false;
  if (n < 12) return false;
  std::string_view number = t[3];
  if (number == "xxx" || (!number.empty() && number.front() == 'H')) {
    taxiway = true;
    return false;
  }
  LatLon centre;
  double heading, length, width;
  std::int32_t surface;
  if (!readPosition(t[1], t[2], centre) || !common::wholeReal(t[4], heading) ||
      !common::wholeReal(t[5], length) || !common::wholeReal(t[8], width) ||
      !common::wholeInteger(t[10], surface))
    return false;
  if (!(length > 0 && length < 100000) || !(width >= 0 && width < 10000)) return false;
  std::string_view designator = number;
  if (!designator.empty() && designator.back() == 'x') designator.remove_suffix(1);
  r.end1 = std::string(designator);
  r.end2 = reciprocal(designator);
  r.a = destination(centre, heading + 180.0, length / 2 / kFeetPerNm);
  r.b = destination(centre, heading, length / 2 / kFeetPerNm);
  r.widthFeet = width;
  r.surface = static_cast<int>(surface);
  // Lighting codes: three digits per end; the second is the runway lights, 1 for none.
  std::string_view lights = t[9];
  r.edgeLights = lights.size() >= 2 && lights[1] >= '2' && lights[1] <= '9' ? 4 : 0;
  return true;
}

// The row codes of apt.dat the suite reads.
bool isAirportRow(int code) { return code == 1 || code == 16 || code == 17; }
bool isRunwayRow(int code) { return code == 100 || code == 10; }
bool isFrequencyRow(int code) { return code >= 50 && code <= 56; }
constexpr int kHelipadRow = 102, kEndRow = 99;

// Each row of an airport's: true when it was understood (the caller counts the others).
bool readAirportRow(std::string_view line, int code, std::vector<SourceAirport>& out) {
  std::string_view t[40];
  std::size_t n = splitTokens(line, t, 40);
  std::int32_t elevation, tower;
  if (n < 5 || !common::wholeInteger(t[1], elevation) || !common::wholeInteger(t[2], tower))
    return false;
  SourceAirport a;
  a.kind = code;
  a.elevation = elevation;
  a.tower = tower == 1;
  a.ident = std::string(t[4]);
  a.name = joinTokens(t, 5, n);
  out.push_back(std::move(a));
  return true;
}

// A taxiway in the old form is no runway of the suite's, and not a row left unread either.
bool readRunwayRow(std::string_view line, int code, SourceAirport& airport) {
  std::string_view t[40];
  std::size_t n = splitTokens(line, t, 40);
  SourceRunway r;
  bool taxiway = false;
  bool ok = code == 100 ? readRunway1000(t, n, r) : readRunway810(t, n, r, taxiway);
  if (ok) airport.runways.push_back(std::move(r));
  return ok || taxiway;
}

bool readHelipadRow(std::string_view line, SourceAirport& airport) {
  std::string_view t[4];
  std::size_t n = splitTokens(line, t, 4);
  LatLon p;
  if (n != 4 || !readPosition(t[2], t[3], p)) return false;
  airport.helipads.push_back(p);
  return true;
}

bool readFrequencyRow(std::string_view line, int code, SourceAirport& airport) {
  std::string_view t[40];
  std::size_t n = splitTokens(line, t, 40);
  std::int32_t units;
  if (n < 2 || !common::wholeInteger(t[1], units) || units <= 0 || units > 1000000) return false;
  airport.frequencies.push_back({code, units / 100.0, joinTokens(t, 2, n)});
  return true;
}

}  // namespace

ParseResult readAirportSource(const std::string& path, std::vector<SourceAirport>& out,
                              std::string* versionLine) {
  ParseResult result;
  LineSource source(path);
  if (!source.isOpen()) return {false, source.error(), 0};
  std::string_view line;
  SourceAirport* current = nullptr;
  while (source.next(line)) {
    int code = rowCode(line);
    // The version line comes before the first airport: "1000 Version - data cycle 2013.10, ...".
    if (versionLine != nullptr && out.empty() && code >= 600 &&
        line.find(" Version") != std::string_view::npos)
      *versionLine = std::string(line);
    if (code == kEndRow) break;
    bool understood = true;
    if (isAirportRow(code)) {
      understood = readAirportRow(line, code, out);
      current = understood ? &out.back() : nullptr;
    } else if (current == nullptr) {
      continue;  // a row of an airport not read, or before the first
    } else if (isRunwayRow(code)) {
      understood = readRunwayRow(line, code, *current);
    } else if (code == kHelipadRow) {
      understood = readHelipadRow(line, *current);
    } else if (isFrequencyRow(code)) {
      understood = readFrequencyRow(line, code, *current);
    } else {
      continue;  // a row the suite has no use for (taxiways, signs, ...)
    }
    ++result.records;
    if (!understood) ++result.skipped;
  }
  if (!source.error().empty()) return {false, source.error(), result.skipped, result.records};
  return result;
}

}  // namespace databuild
