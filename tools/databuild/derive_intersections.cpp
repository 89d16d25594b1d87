#include "tools/databuild/derive_intersections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {

constexpr double kSameFixNm = 1.0;
constexpr double kDescriptionReachNm = 200.0;
constexpr double kTurnDegrees = 1.0;

// What the airways say about one five-character fix.
struct FixUse {
  LatLon pos;                        // its position on the first airway that lists it
  std::set<std::string> airways;     // names
  std::set<std::string> neighbours;  // on its airway(s)
  std::vector<LatLon> neighbourPos;  // in the order of neighbours as first met
  std::vector<std::string> neighbourIds;
};

void addNeighbour(FixUse& use, const AirwayFix& n) {
  if (use.neighbours.insert(n.ident).second) {
    use.neighbourIds.push_back(n.ident);
    use.neighbourPos.push_back(n.pos);
  }
}

char typeOf(const FixUse& use) {
  if (use.airways.size() >= 2 || use.neighbours.size() >= 3) return 'X';
  if (use.neighbours.size() == 2) {
    double in = finalBearing(use.neighbourPos[0], use.pos);
    double out = initialBearing(use.pos, use.neighbourPos[1]);
    if (courseDifference(in, out) >= kTurnDegrees) return 'T';
  }
  return 'R';
}

}  // namespace

std::string radialDescription(const BuiltNavaid& vor, LatLon fix) {
  double radial = initialBearing(vor.pos, fix) + vor.declination;
  int whole = roundDegrees(radial);
  whole = ((whole % 360) + 360) % 360;
  if (whole == 0) whole = 360;
  char text[40];
  std::snprintf(text, sizeof text, "%s R%03d/%d", vor.record.ident.c_str(), whole,
                roundDegrees(distanceNm(vor.pos, fix)));
  return text;
}

std::vector<BuiltIntersection> deriveIntersections(const std::vector<SourceFix>& fixes,
                                                   std::vector<BuiltAirway>& airways,
                                                   const std::vector<BuiltNavaid>& navaids,
                                                   const UsArea& area) {
  std::unordered_map<std::string, FixUse> uses;
  for (const BuiltAirway& airway : airways) {
    for (const auto& piece : airway.pieces) {
      for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i].ident.size() != 5) continue;
        auto [it, added] = uses.try_emplace(piece[i].ident);
        if (added) it->second.pos = piece[i].pos;
        it->second.airways.insert(airway.name);
        if (i > 0) addNeighbour(it->second, piece[i - 1]);
        if (i + 1 < piece.size()) addNeighbour(it->second, piece[i + 1]);
      }
    }
  }
  std::unordered_map<std::string, char> types;
  for (const auto& [ident, use] : uses) types[ident] = typeOf(use);

  for (BuiltAirway& airway : airways) {
    for (auto& piece : airway.pieces) {
      for (std::size_t i = 0; i < piece.size(); ++i) {
        AirwayFix& f = piece[i];
        bool end = i == 0 || i + 1 == piece.size();
        f.navFlag = f.ident.size() == 5 && !end && types[f.ident] == 'R' ? '0' : 'Y';
      }
    }
  }

  // fix.dat's fixes, one per ident.
  std::map<std::string, LatLon> chosen;
  std::map<std::string, char> sourceTypes;
  std::set<std::string> settled;  // idents already at their airway position
  for (const SourceFix& f : fixes) {
    std::string ident = upperAscii(f.ident);
    if (!isLetters(ident, 5) || settled.count(ident)) continue;
    auto use = uses.find(ident);
    bool atAirway = use != uses.end() && distanceNm(use->second.pos, f.pos) <= kSameFixNm;
    if (!atAirway && chosen.count(ident)) continue;
    if (area.stateAt(f.pos) < 0) continue;
    chosen[ident] = f.pos;
    if (f.useType != 0)
      sourceTypes[ident] = f.useType;
    else
      sourceTypes.erase(ident);
    if (atAirway) settled.insert(ident);
  }
  for (const auto& [ident, use] : uses) chosen.try_emplace(ident, use.pos);

  std::vector<LatLon> vorPositions;
  std::vector<std::size_t> vorIndex;
  for (std::size_t i = 0; i < navaids.size(); ++i) {
    if (!navaids[i].isVor) continue;
    vorPositions.push_back(navaids[i].pos);
    vorIndex.push_back(i);
  }
  NearestGrid vors(vorPositions);

  std::vector<BuiltIntersection> out;
  out.reserve(chosen.size());
  for (const auto& [ident, pos] : chosen) {
    BuiltIntersection b;
    b.pos = pos;
    b.record.ident = ident;
    auto type = types.find(ident);
    char airwayType = type == types.end() ? 'R' : type->second;
    auto sourceType = sourceTypes.find(ident);
    bool crossingOrTurn = airwayType == 'X' || airwayType == 'T';
    b.record.fixType =
        std::string(1, crossingOrTurn || sourceType == sourceTypes.end() ? airwayType
                                                                         : sourceType->second) +
        " ";
    b.record.latitude = static_cast<float>(pos.lat);
    b.record.longitude = static_cast<float>(-pos.lon);
    auto near = vors.nearest(pos, 1, kDescriptionReachNm);
    if (!near.empty())
      b.record.description = radialDescription(navaids[vorIndex[near[0].index]], pos);
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace databuild
