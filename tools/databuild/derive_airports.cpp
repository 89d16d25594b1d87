#include "tools/databuild/derive_airports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "aerodata/decode_tables.h"
#include "tools/databuild/key_index.h"
#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {

constexpr double kMatchNm = 5.0;
constexpr double kNavaidReachNm = 200.0;  // a runway's near/far navaid is at most this far

bool validIdent(const std::string& ident) {
  if (ident.empty() || ident.size() > 4) return false;
  for (char c : ident)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::int16_t clampShort(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int16_t>(
      std::clamp(std::lround(std::clamp(v, -1e6, 1e6)), -32768L, 32767L));
}

LatLon midpoint(const SourceRunway& r) {
  return {(r.a.lat + r.b.lat) / 2, (r.a.lon + r.b.lon) / 2};
}

// The city/state rows by every ident they carry.
class CityIndex {
 public:
  explicit CityIndex(const std::vector<CityRow>& cities) : cities_(cities) {
    first_.reserve(cities.size());
    for (std::size_t i = 0; i < cities.size(); ++i) {
      const CityRow& row = cities[i];
      const auto at = static_cast<std::uint32_t>(i);
      add(row.icao, at);
      if (row.faa != row.icao) add(row.faa, at);
      if (row.local != row.icao && row.local != row.faa) add(row.local, at);
    }
  }
  // The nearest row carrying ident within kMatchNm of p, or nullptr. Of rows equally near the
  // one tried last wins; they are tried in a fixed order (the first row of the ident, then
  // the others from the last back), so the same sources always give the same match.
  const CityRow* match(const std::string& ident, LatLon p) const {
    const std::uint32_t first = first_.find(ident);
    if (first == KeyIndex::kNone) return nullptr;
    const CityRow* best = nullptr;
    double bestNm = kMatchNm;
    auto tryRow = [&](std::uint32_t at) {
      const CityRow& row = cities_[at];
      const double d = distanceNm(p, row.pos);
      if (d <= bestNm) best = &row, bestNm = d;
    };
    tryRow(rows_[first].row);
    for (std::uint32_t at = rows_[first].last; at != first; at = rows_[at].before)
      tryRow(rows_[at].row);
    return best;
  }

 private:
  // One ident of a row. Each ident's entries are chained: its first entry knows the last,
  // and every later one the one before it.
  struct Entry {
    std::uint32_t row;
    std::uint32_t last;    // the first entry of an ident: its last entry
    std::uint32_t before;  // a later entry: the entry before it
  };
  void add(const std::string& ident, std::uint32_t row) {
    if (ident.empty()) return;
    const auto at = static_cast<std::uint32_t>(rows_.size());
    const std::uint32_t first = first_.insert(ident, at);
    if (first == KeyIndex::kNone) {
      rows_.push_back({row, at, at});
      return;
    }
    rows_.push_back({row, at, rows_[first].last});
    rows_[first].last = at;
  }

  const std::vector<CityRow>& cities_;
  KeyIndex first_;  // an ident's first entry in rows_
  std::vector<Entry> rows_;
};

std::string navaidText(const BuiltNavaid& n, double nm) {
  char text[24];
  std::snprintf(text, sizeof text, "%s %dNM", n.record.ident.c_str(),
                static_cast<int>(std::min(999.0, std::floor(nm + 0.5))));
  return text;
}

aerodata::RunwayRecord runwayRecord(const std::string& ident, const SourceRunway& r,
                                    const NearestGrid& navaidGrid,
                                    const std::vector<BuiltNavaid>& navaids) {
  aerodata::RunwayRecord out;
  out.airportIdent = ident;
  std::string end1 = upperAscii(r.end1), end2 = upperAscii(r.end2);
  out.runwayIdent = (end2.empty() ? end1 : end1 + "/" + end2).substr(0, 7);
  out.surface = r.surfaceText.empty() ? surfaceWord(r.surface) : r.surfaceText.substr(0, 12);
  out.lights = lightsWord(r.edgeLights);
  auto near = navaidGrid.nearest(midpoint(r), 2, kNavaidReachNm);
  if (near.size() > 0) out.nearNavaid = navaidText(navaids[near[0].index], near[0].distanceNm);
  if (near.size() > 1) out.farNavaid = navaidText(navaids[near[1].index], near[1].distanceNm);
  out.length = clampShort(r.lengthFeet > 0 ? r.lengthFeet : distanceNm(r.a, r.b) * kFeetPerNm);
  out.width = clampShort(r.widthFeet);
  return out;
}

std::vector<LatLon> positionsOf(const std::vector<BuiltNavaid>& navaids) {
  std::vector<LatLon> out;
  for (const BuiltNavaid& n : navaids) out.push_back(n.pos);
  return out;
}

}  // namespace

std::vector<BuiltAirport> deriveAirports(const std::vector<SourceAirport>& source,
                                         const std::vector<CityRow>& cities, const UsArea& area,
                                         const ModelVariation& variation,
                                         const std::vector<BuiltNavaid>& navaids) {
  CityIndex cityIndex(cities);
  NearestGrid navaidGrid(positionsOf(navaids));
  KeyIndex seen;
  seen.reserve(source.size());
  std::vector<BuiltAirport> out;
  out.reserve(source.size());
  for (const SourceAirport& a : source) {
    if (a.kind != 1) continue;
    std::string ident = upperAscii(a.ident);
    std::string name = upperAscii(a.name);
    if (!validIdent(ident) || a.closed || name.find("[X]") != std::string::npos) continue;
    if (seen.find(ident) != KeyIndex::kNone) continue;

    const SourceAirportDetails* details = a.details ? &*a.details : nullptr;
    LatLon reference;
    if (details && details->reference)
      reference = *details->reference;
    else if (!a.runways.empty())
      reference = midpoint(a.runways.front());
    else if (!a.helipads.empty())
      reference = a.helipads.front();
    else
      continue;

    const CityRow* match = cityIndex.match(ident, reference);
    LatLon pos = match ? match->pos : reference;
    int state = match ? UsArea::stateOfRow(*match) : area.stateAt(pos);
    if (state < 0 || !UsArea::inBox(pos)) continue;
    seen.insert(ident, static_cast<std::uint32_t>(out.size()));

    BuiltAirport b;
    b.pos = pos;
    aerodata::AirportRecord& r = b.record;
    r.ident = ident;
    r.name = name.substr(0, 42);
    r.city = match ? upperAscii(match->city).substr(0, 26) : std::string();
    r.fss = details && !details->fss.empty() ? details->fss.substr(0, 3) : "---";
    r.sectionalIndex =
        static_cast<std::uint8_t>(details ? details->sectionalIndex : aerodata::kNoSectional);
    r.stateIndex = static_cast<std::uint8_t>(state);
    r.latitude = static_cast<float>(pos.lat);
    r.longitude = static_cast<float>(-pos.lon);
    r.ctaf = ctafOf(a.frequencies, a.tower);
    r.elevation = clampShort(static_cast<double>(a.elevation));
    r.magVar = static_cast<std::int8_t>(details && details->hasVariation &&
                                                details->variationEpoch >= variation.epoch()
                                            ? suiteVariation(details->variationEast)
                                            : variation.at(pos, r.elevation));
    Ownership owner = details ? Ownership{details->ownership, details->use, details->privateUse}
                              : ownershipOf(name, ident);
    b.privateUse = owner.privateUse;
    int airframe = details ? details->airframeRepair : 0,
        engine = details ? details->engineRepair : 0;
    r.usage = static_cast<std::uint8_t>(owner.ownership | (owner.use << 3) | (airframe << 5));
    r.services = static_cast<std::uint8_t>((a.tower ? 0x08 : 0) | engine |
                                           (details ? details->fuelServices : 0));
    r.jetFuels = details ? details->jetFuels : 0;
    for (const SourceRunway& runway : a.runways) {
      b.runways.push_back(runwayRecord(ident, runway, navaidGrid, navaids));
      b.longestRunway = std::max<int>(b.longestRunway, b.runways.back().length);
    }
    b.hasFrequencies = frequencyRecordOf(a.frequencies, b.frequencies);
    out.push_back(std::move(b));
  }
  // By ident (each is there once): the order sorted, then the airports moved into it once.
  std::vector<std::uint32_t> order(out.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return out[x].record.ident < out[y].record.ident;
  });
  std::vector<BuiltAirport> sorted;
  sorted.reserve(out.size());
  for (const std::uint32_t i : order) sorted.push_back(std::move(out[i]));
  return sorted;
}

}  // namespace databuild
