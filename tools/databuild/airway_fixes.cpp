#include "tools/databuild/airway_fixes.h"

#include <algorithm>
#include <map>

#include "aerodata/decode_tables.h"

namespace databuild {

namespace {
template <typename T>
const T* findByIdent(const std::vector<T>& sorted, const std::string& ident) {
  auto it = std::lower_bound(sorted.begin(), sorted.end(), ident,
                             [](const T& x, const std::string& id) { return x.record.ident < id; });
  return it != sorted.end() && it->record.ident == ident ? &*it : nullptr;
}
}  // namespace

void completeAirwayFixes(BuiltData& data, const UsArea& area, const ModelVariation& variation) {
  std::map<std::string, LatLon> missing;
  for (const BuiltAirway& airway : data.airways)
    for (const auto& piece : airway.pieces)
      for (const AirwayFix& f : piece)
        if (f.ident.size() <= 3 && !findByIdent(data.navaids, f.ident))
          missing.try_emplace(f.ident, f.pos);
  for (const auto& [ident, pos] : missing) {
    BuiltNavaid b;
    b.pos = pos;
    aerodata::NavaidRecord& r = b.record;
    r.ident = ident;
    r.name = "(NO NAVAID DATA)";
    int state = area.stateAt(pos);
    r.state = state >= 0 ? aerodata::stateText(state) : "";
    r.navClass = ' ';
    r.navType = "VOR";
    r.magVar = static_cast<std::int8_t>(variation.at(pos, 0.0));
    r.latitude = static_cast<float>(pos.lat);
    r.longitude = static_cast<float>(-pos.lon);
    r.frequency = 0;
    r.elevation = 0;
    data.navaids.push_back(std::move(b));
  }
  std::sort(
      data.navaids.begin(), data.navaids.end(),
      [](const BuiltNavaid& a, const BuiltNavaid& b) { return a.record.ident < b.record.ident; });

  for (BuiltAirway& airway : data.airways)
    for (auto& piece : airway.pieces)
      for (AirwayFix& f : piece) {
        if (f.ident.size() <= 3) {
          if (const BuiltNavaid* n = findByIdent(data.navaids, f.ident)) f.pos = n->pos;
        } else if (const BuiltIntersection* x = findByIdent(data.intersections, f.ident)) {
          f.pos = x->pos;
        }
      }
}

}  // namespace databuild
