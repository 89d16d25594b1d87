#include "tools/databuild/derive_airports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "aerodata/decode_tables.h"
#include "tools/databuild/key_index.h"
#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_text.h"
#include "tools/databuild/stretches.h"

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

// What the derivation needs besides the source airport itself; read only, so shared by the
// threads that derive.
struct Derivation {
  const CityIndex& cities;
  const UsArea& area;
  const ModelVariation& variation;
  const NearestGrid& navaidGrid;
  const std::vector<BuiltNavaid>& navaids;
};

// The airport a source airport gives, whether or not its ident was met before; false when
// the rules leave it out.
bool candidateOf(const SourceAirport& a, const Derivation& c, BuiltAirport& b) {
  if (a.kind != 1) return false;
  std::string ident = upperAscii(a.ident);
  std::string name = upperAscii(a.name);
  if (!validIdent(ident) || a.closed || name.find("[X]") != std::string::npos) return false;

  const SourceAirportDetails* details = a.details ? &*a.details : nullptr;
  LatLon reference;
  if (details && details->reference)
    reference = *details->reference;
  else if (!a.runways.empty())
    reference = midpoint(a.runways.front());
  else if (!a.helipads.empty())
    reference = a.helipads.front();
  else
    return false;

  const CityRow* match = c.cities.match(ident, reference);
  LatLon pos = match ? match->pos : reference;
  int state = match ? UsArea::stateOfRow(*match) : c.area.stateAt(pos);
  if (state < 0 || !UsArea::inBox(pos)) return false;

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
                                              details->variationEpoch >= c.variation.epoch()
                                          ? suiteVariation(details->variationEast)
                                          : c.variation.at(pos, r.elevation));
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
    b.runways.push_back(runwayRecord(ident, runway, c.navaidGrid, c.navaids));
    b.longestRunway = std::max<int>(b.longestRunway, b.runways.back().length);
  }
  b.hasFrequencies = frequencyRecordOf(a.frequencies, b.frequencies);
  return true;
}

// An ident of 1 to 4 characters A-Z/0-9 as a number that sorts as the text does: its bytes
// from the left, zeros after a short one (a zero is below every character).
std::uint32_t identOrder(const std::string& ident) {
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < 4; ++i)
    key = key << 8 | (i < ident.size() ? static_cast<unsigned char>(ident[i]) : 0u);
  return key;
}

// The first airport of each ident among the places of filled (in their order), in the order
// of the idents, the others dropped: one sort of (ident as a number, place) gives both. The
// airports are moved within the list, cycle by cycle, not copied into another.
void firstOfEachIdentByIdent(std::vector<BuiltAirport>& airports,
                             const std::vector<std::uint32_t>& filled) {
  std::vector<std::uint64_t> keyed(filled.size());
  for (std::size_t k = 0; k < filled.size(); ++k)
    keyed[k] = std::uint64_t{identOrder(airports[filled[k]].record.ident)} << 32 | filled[k];
  std::sort(keyed.begin(), keyed.end());
  // The kept ones moved forward first, in the order of their places.
  std::vector<std::uint32_t> keptAt(airports.size(), UINT32_MAX);
  for (std::size_t k = 0; k < keyed.size(); ++k)
    if (k == 0 || keyed[k] >> 32 != keyed[k - 1] >> 32)
      keptAt[static_cast<std::uint32_t>(keyed[k])] = 0;
  std::size_t kept = 0;
  for (std::uint32_t place : filled) {
    if (keptAt[place] == UINT32_MAX) continue;
    keptAt[place] = static_cast<std::uint32_t>(kept);
    if (kept != place) airports[kept] = std::move(airports[place]);
    ++kept;
  }
  airports.resize(kept);
  std::vector<std::uint32_t> from;  // where the airport for each place is
  from.reserve(kept);
  for (std::size_t k = 0; k < keyed.size(); ++k)
    if (k == 0 || keyed[k] >> 32 != keyed[k - 1] >> 32)
      from.push_back(keptAt[static_cast<std::uint32_t>(keyed[k])]);
  std::vector<std::uint64_t>().swap(keyed);
  for (std::size_t i = 0; i < airports.size(); ++i) {
    if (from[i] == i) continue;
    BuiltAirport held = std::move(airports[i]);
    std::size_t at = i;
    while (from[at] != i) {
      const std::size_t next = from[at];
      airports[at] = std::move(airports[next]);
      from[at] = static_cast<std::uint32_t>(at);
      at = next;
    }
    airports[at] = std::move(held);
    from[at] = static_cast<std::uint32_t>(at);
  }
}

}  // namespace

std::vector<BuiltAirport> deriveAirports(const std::vector<SourceAirport>& source,
                                         const std::vector<CityRow>& cities, const UsArea& area,
                                         const ModelVariation& variation,
                                         const std::vector<BuiltNavaid>& navaids) {
  const CityIndex cityIndex(cities);
  const NearestGrid navaidGrid(positionsOf(navaids));
  const Derivation derivation{cityIndex, area, variation, navaidGrid, navaids};
  // Each stretch of the sources on a thread of its own, into the same stretch of one list;
  // then, in the sources' order, the first airport of each ident is kept (one list, so the
  // airports are not copied into another).
  const std::size_t parts = stretchesFor(source.size());
  std::vector<BuiltAirport> out(source.size());
  std::vector<std::size_t> found(parts);  // how many of a stretch's places were filled
  auto stretch = [&](std::size_t part) { return source.size() * part / parts; };
  inStretches(source.size(), parts, [&](std::size_t part, std::size_t from, std::size_t to) {
    std::size_t at = from;
    for (std::size_t i = from; i < to; ++i)
      if (candidateOf(source[i], derivation, out[at])) ++at;
    found[part] = at - from;
  });
  std::vector<std::uint32_t> filled;
  for (std::size_t part = 0; part < parts; ++part)
    for (std::size_t i = stretch(part); i < stretch(part) + found[part]; ++i)
      filled.push_back(static_cast<std::uint32_t>(i));
  firstOfEachIdentByIdent(out, filled);
  return out;
}

}  // namespace databuild
