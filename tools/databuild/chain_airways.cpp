#include "tools/databuild/chain_airways.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

#include "aerodata/airway_file.h"
#include "tools/databuild/source_text.h"

namespace databuild {

std::string normalisedAirwayName(const std::string& name) {
  // Only a V or J and up to five digits name an airway of the suite; the normalised form is
  // the one the route builder makes of a typed name.
  if (name.size() < 2 || name.size() > 6 || (name[0] != 'V' && name[0] != 'J')) return "";
  for (std::size_t i = 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return "";
  std::string out = aerodata::normaliseAirwayName(name);
  return out.size() <= 5 ? out : "";
}

bool suiteFixIdent(const std::string& ident) {
  if (ident.empty() || ident.size() == 4 || ident.size() > 5) return false;
  for (char c : ident)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::vector<std::vector<AirwayFix>> chainPieces(const std::vector<AirwayEdge>& edges,
                                                bool westToEast) {
  // Nodes by ident; the first position seen stands for the fix.
  std::map<std::string, std::size_t> nodeOf;
  std::vector<AirwayFix> nodes;
  auto node = [&](const AirwayFix& f) {
    auto [it, added] = nodeOf.emplace(f.ident, nodes.size());
    if (added) nodes.push_back(f);
    return it->second;
  };
  std::set<std::pair<std::size_t, std::size_t>> unique;
  for (const AirwayEdge& e : edges) {
    std::size_t a = node(e.a), b = node(e.b);
    if (a != b) unique.emplace(std::min(a, b), std::max(a, b));
  }
  struct Link {
    std::size_t to, edge;
  };
  std::vector<std::vector<Link>> links(nodes.size());
  std::size_t edgeCount = 0;
  for (auto [a, b] : unique) {
    links[a].push_back({b, edgeCount});
    links[b].push_back({a, edgeCount});
    ++edgeCount;
  }
  // Position along the airway's direction: smaller comes first.
  auto along = [&](std::size_t n) { return westToEast ? nodes[n].pos.lon : nodes[n].pos.lat; };
  auto before = [&](std::size_t x, std::size_t y) {
    if (along(x) != along(y)) return along(x) < along(y);
    return nodes[x].ident < nodes[y].ident;
  };

  std::vector<bool> used(edgeCount, false);
  std::vector<std::size_t> unusedAt(nodes.size());
  for (std::size_t n = 0; n < nodes.size(); ++n) unusedAt[n] = links[n].size();
  std::size_t remaining = edgeCount;
  std::vector<std::vector<AirwayFix>> pieces;
  while (remaining > 0) {
    // Where a run starts: an odd number of unused segments, else any with some left.
    std::size_t start = nodes.size();
    bool startOdd = false;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      if (unusedAt[n] == 0) continue;
      bool odd = unusedAt[n] % 2 == 1;
      if (start == nodes.size() || (odd && !startOdd) || (odd == startOdd && before(n, start)))
        start = n, startOdd = odd;
    }
    std::vector<AirwayFix> piece{nodes[start]};
    std::size_t at = start;
    bool haveCourse = false;
    double course = 0;
    for (;;) {
      const Link* pick = nullptr;
      double pickTurn = 0;
      for (const Link& l : links[at]) {
        if (used[l.edge]) continue;
        double turn = haveCourse
                          ? courseDifference(course, initialBearing(nodes[at].pos, nodes[l.to].pos))
                          : -along(l.to);  // first step: the neighbour furthest along
        if (pick == nullptr || turn < pickTurn ||
            (turn == pickTurn && nodes[l.to].ident < nodes[pick->to].ident))
          pick = &l, pickTurn = turn;
      }
      if (pick == nullptr) break;
      used[pick->edge] = true;
      --unusedAt[at], --unusedAt[pick->to], --remaining;
      course = finalBearing(nodes[at].pos, nodes[pick->to].pos);
      haveCourse = true;
      at = pick->to;
      piece.push_back(nodes[at]);
    }
    pieces.push_back(std::move(piece));
  }
  std::stable_sort(pieces.begin(), pieces.end(), [&](const auto& x, const auto& y) {
    std::size_t a = nodeOf.at(x.front().ident), b = nodeOf.at(y.front().ident);
    return before(a, b);
  });
  return pieces;
}

std::vector<BuiltAirway> chainAirways(const std::vector<SourceSegment>& segments,
                                      const UsArea& area) {
  std::map<std::string, std::vector<AirwayEdge>> byName;
  std::unordered_map<std::string, bool> inArea;  // cache per fix ident and position
  auto inside = [&](const std::string& ident, LatLon p) {
    char key[64];
    std::snprintf(key, sizeof key, "%s %.6f %.6f", ident.c_str(), p.lat, p.lon);
    auto [it, added] = inArea.emplace(key, false);
    if (added) it->second = area.stateAt(p) >= 0;
    return it->second;
  };
  for (const SourceSegment& s : segments) {
    std::vector<std::string> names;
    for (const std::string& raw : s.airways) {
      std::string name = normalisedAirwayName(upperAscii(raw));
      if (!name.empty()) names.push_back(name);
    }
    if (names.empty()) continue;
    AirwayFix a{upperAscii(s.fix1), s.pos1, 'Y'}, b{upperAscii(s.fix2), s.pos2, 'Y'};
    if (!suiteFixIdent(a.ident) || !suiteFixIdent(b.ident) || a.ident == b.ident) continue;
    if (!inside(a.ident, a.pos) || !inside(b.ident, b.pos)) continue;
    for (const std::string& name : names) byName[name].push_back({a, b});
  }
  std::vector<BuiltAirway> out;
  for (auto& [name, edges] : byName) {
    long number = std::strtol(name.c_str() + 1, nullptr, 10);
    BuiltAirway airway;
    airway.name = name;
    airway.jet = name[0] == 'J';
    airway.pieces = chainPieces(edges, number % 2 == 0);
    out.push_back(std::move(airway));
  }
  return out;
}

}  // namespace databuild
