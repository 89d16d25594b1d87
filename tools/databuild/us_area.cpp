#include "tools/databuild/us_area.h"

#include <algorithm>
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
  auto hits = grid_.nearest(p, kVoters, 1e9, {}, false);
  double us = 0, abroad = 0;
  int state = -1;
  for (const auto& hit : hits) {
    double weight = 1.0 / std::max(hit.distanceNm, 0.5);
    int s = states_[hit.index];
    if (s < 0) {
      abroad += weight;
      continue;
    }
    us += weight;
    if (state < 0) state = s;  // the nearest US airport's
  }
  return us > abroad ? state : -1;
}

}  // namespace databuild
