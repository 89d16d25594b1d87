#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>

#include "tools/databuild/chart_writers.h"
#include "tools/databuild/stretches.h"

#include "aerodata/chart_layout.h"
#include "aerodata/data_files.h"
#include "common/winds/wind_station_list.h"

namespace databuild {

namespace chart = aerodata::chart_layout;
namespace files = aerodata::files;

namespace {
// Whole degrees as the chart takes them: truncated toward zero.
int wholeDegree(double v) { return static_cast<int>(std::trunc(v)); }

// A coordinate as the chart will read it back from its four decimals; the cell and the order
// must follow that value, not the unrounded one (39.99996 is written, and read, as 40.0000).
// (to_chars writes as printf's "%.4f" does, and from_chars reads back as strtof does.)
float asWritten(float v) {
  char text[64];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, static_cast<double>(v), std::chars_format::fixed, 4);
  float back = 0;
  std::from_chars(text, written.ptr, back);
  return back;
}
// The length of an apt.loc line of a runway under 10,000 feet.
constexpr std::size_t kUsualAirportLocationLine =
    chart::airport_location::kIdentMax + sizeof " 00.0000 -000.0000 0 0 0000\r\n" - 1;

}  // namespace

void writeAirportChartFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out) {
  // Sorted on the values as written, computed once per airport.
  struct Keyed {
    int latDegree;
    float lon;
    std::string_view ident;
    int lonDegree;
    const BuiltAirport* airport;
  };
  const std::size_t parts = stretchesFor(airports.size());
  std::vector<Keyed> keyed(airports.size());
  inStretches(airports.size(), parts, [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const BuiltAirport& a = airports[i];
      const float lon = asWritten(a.record.longitude);
      keyed[i] = {wholeDegree(asWritten(a.record.latitude)), lon, a.record.ident, wholeDegree(lon),
                  &a};
    }
  });
  // Each ident is there once, so the order is whole.
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
    return std::tie(x.latDegree, x.lon, x.ident) < std::tie(y.latDegree, y.lon, y.ident);
  });
  // The lines of each stretch of that order on a thread of its own, then joined in order.
  using Cell = std::pair<int, int>;
  struct Lines {
    std::string text;
    std::size_t lastAt = 0;                   // where its last line starts in text
    std::map<Cell, std::size_t> firstOfCell;  // offsets in text
  };
  std::vector<Lines> lines(parts);
  inStretches(keyed.size(), parts, [&](std::size_t part, std::size_t from, std::size_t to) {
    Lines& l = lines[part];
    l.text.reserve((to - from) * kUsualAirportLocationLine);
    for (std::size_t i = from; i < to; ++i) {
      const Keyed& k = keyed[i];
      const BuiltAirport* a = k.airport;
      const aerodata::AirportRecord& r = a->record;
      l.lastAt = l.text.size();
      l.firstOfCell.try_emplace({k.latDegree, k.lonDegree}, l.text.size());
      l.text += chart::airport_location::line(r.ident, r.latitude, r.longitude, a->privateUse,
                                              (r.services & 0x08) != 0, a->longestRunway);
    }
  });
  std::string loc(chart::airport_location::kLeadingLine), ldx;
  std::size_t size = loc.size();
  for (const Lines& l : lines) size += l.text.size();
  loc.reserve(size);
  std::map<Cell, std::size_t> firstOfCell;
  for (Lines& l : lines) {
    if (l.text.empty()) continue;
    if (!out.offsetFits(loc.size() + l.lastAt, files::kAirportLocations)) return;
    for (const auto& [cell, offset] : l.firstOfCell)
      firstOfCell.try_emplace(cell, loc.size() + offset);
    loc += l.text;
    std::string().swap(l.text);
  }
  for (const auto& [cell, offset] : firstOfCell)
    ldx += chart::airport_cell_index::line(cell.first, cell.second, static_cast<long>(offset));
  out.add(files::kAirportLocations, std::move(loc));
  out.add(files::kAirportCellIndex, std::move(ldx));
}

void writeNavaidChartFiles(const std::vector<BuiltNavaid>& navaids, OutputFiles& out) {
  std::vector<std::tuple<float, std::string, const BuiltNavaid*>> keyed;
  for (const BuiltNavaid& n : navaids)
    if (!n.isNdb) keyed.emplace_back(asWritten(n.record.latitude), n.record.ident, &n);
  std::sort(keyed.begin(), keyed.end());
  std::vector<const BuiltNavaid*> order;
  for (const auto& k : keyed) order.push_back(std::get<2>(k));
  std::string loc, ldx;
  std::map<int, std::size_t> firstOfDegree;
  for (const BuiltNavaid* n : order) {
    const aerodata::NavaidRecord& r = n->record;
    if (!out.offsetFits(loc.size(), files::kNavaidLocations)) return;
    firstOfDegree.try_emplace(wholeDegree(asWritten(r.latitude)), loc.size());
    loc += chart::navaid_location::line(r.ident, r.latitude, r.longitude, r.magVar);
  }
  for (const auto& [degree, offset] : firstOfDegree)
    ldx += chart::navaid_latitude_index::line(degree, static_cast<long>(offset));
  out.add(files::kNavaidLocations, std::move(loc));
  out.add(files::kNavaidLatitudeIndex, std::move(ldx));
}

void writeCrossReferenceFiles(const std::vector<BuiltAirway>& airways, OutputFiles& out) {
  // (navaid, airway) -> first line number
  std::map<std::pair<std::string, std::string>, std::size_t> low, jet;
  for (const BuiltAirway& airway : airways) {
    std::size_t line = 0;
    for (const auto& piece : airway.pieces)
      for (const AirwayFix& f : piece) {
        ++line;
        if (f.ident.size() <= chart::cross_reference::kNavaidMax)
          (airway.jet ? jet : low).try_emplace({f.ident, airway.name}, line);
      }
  }
  auto text = [](const auto& entries) {
    std::string s;
    for (const auto& [key, line] : entries)
      s += chart::cross_reference::line(key.first, key.second, line);
    return s;
  };
  out.add(files::kLowCrossReference, text(low));
  out.add(files::kJetCrossReference, text(jet));
}

void writeWindStationFile(const std::vector<WindStation>& stations, OutputFiles& out) {
  std::string s;
  for (const WindStation& w : stations) {
    double lat = w.pos.lat, lon = -w.pos.lon;
    int latDeg = wholeDegree(lat), lonDeg = wholeDegree(lon);
    s += common::refStationLine(w.ident, latDeg, (lat - latDeg) * 60.0, lonDeg,
                                (lon - lonDeg) * 60.0, w.magVar);
  }
  out.add(common::kWindStationFile, std::move(s));
}

}  // namespace databuild
