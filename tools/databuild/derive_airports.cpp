#include "tools/databuild/derive_airports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "aerodata/decode_tables.h"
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
    for (std::size_t i = 0; i < cities.size(); ++i) {
      std::set<std::string> idents{cities[i].icao, cities[i].faa, cities[i].local};
      for (const std::string& id : idents)
        if (!id.empty()) byIdent_.emplace(id, i);
    }
  }
  // The nearest row carrying ident within kMatchNm of p, or nullptr.
  const CityRow* match(const std::string& ident, LatLon p) const {
    const CityRow* best = nullptr;
    double bestNm = kMatchNm;
    auto [from, to] = byIdent_.equal_range(ident);
    for (auto it = from; it != to; ++it) {
      const CityRow& row = cities_[it->second];
      double d = distanceNm(p, row.pos);
      if (d <= bestNm) best = &row, bestNm = d;
    }
    return best;
  }

 private:
  const std::vector<CityRow>& cities_;
  std::unordered_multimap<std::string, std::size_t> byIdent_;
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
  std::unordered_map<std::string, std::size_t> seen;
  std::vector<BuiltAirport> out;
  for (const SourceAirport& a : source) {
    if (a.kind != 1) continue;
    std::string ident = upperAscii(a.ident);
    std::string name = upperAscii(a.name);
    if (!validIdent(ident) || a.closed || name.find("[X]") != std::string::npos) continue;
    if (seen.count(ident)) continue;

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
    seen.emplace(ident, out.size());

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
  std::sort(out.begin(), out.end(), [](const BuiltAirport& x, const BuiltAirport& y) {
    return x.record.ident < y.record.ident;
  });
  return out;
}

}  // namespace databuild
