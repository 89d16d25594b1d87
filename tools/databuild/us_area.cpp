#include "tools/databuild/us_area.h"

#include <string_view>

#include "aerodata/decode_tables.h"

namespace databuild {

namespace {
// City rows near enough to the box to be a point's nearest neighbour.
bool nearBox(LatLon p) { return p.lat >= 20 && p.lat <= 54 && p.lon >= -130 && p.lon <= -60; }

std::vector<LatLon> positionsNearBox(const std::vector<CityRow>& cities, std::vector<int>& states) {
  std::vector<LatLon> out;
  for (const CityRow& row : cities) {
    if (!nearBox(row.pos)) continue;
    out.push_back(row.pos);
    states.push_back(UsArea::stateOfRow(row));
  }
  return out;
}
}  // namespace

int UsArea::stateOfRow(const CityRow& row) {
  std::string_view state = row.state;
  if (row.country != "US" || state.size() != 5 || state.substr(0, 3) != "US-") return -1;
  int index = aerodata::stateIndexOf(state.substr(3));
  return index == aerodata::kNoState ? -1 : index;
}

UsArea::UsArea(const std::vector<CityRow>& cities) : grid_(positionsNearBox(cities, states_)) {}

int UsArea::stateAt(LatLon p) const {
  if (!inBox(p)) return -1;
  auto hits = grid_.nearest(p, 1, 1e9);
  if (hits.empty()) return -1;
  return states_[hits.front().index];
}

}  // namespace databuild
