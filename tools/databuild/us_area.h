#pragma once
// Which points belong to the contiguous United States, the area of the suite's state table.
//
// Rule: a point is in it when it lies in the box 24-50 N, 66-125 W and its kVoters nearest
// airports of the city/state source (any country, any kind, so borders and coasts are dense
// with neighbours), each weighing 1 / distance, weigh more as US airports of a state in the
// state table than as others; the point takes the state of the nearest of those US airports. The
// box alone would take in parts of Canada, Mexico and the Bahamas; a single nearest airport would
// put fixes just inside the border abroad whenever a foreign strip happens to be nearer (DARCE on
// V16, in New Mexico, is nearest to a Mexican ranch strip).
#include <vector>

#include "tools/databuild/geo.h"
#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_records.h"

namespace databuild {

class UsArea {
 public:
  static constexpr std::size_t kVoters = 5;

  explicit UsArea(const std::vector<CityRow>& cities);

  static bool inBox(LatLon p) {
    return p.lat >= 24.0 && p.lat <= 50.0 && p.lon >= -125.0 && p.lon <= -66.0;
  }
  // The state-table index of a city row's state ("US-CA"), or -1 when it is none of the
  // contiguous states.
  static int stateOfRow(const CityRow& row);

  // The state-table index of the state the point lies in, or -1 outside the area.
  int stateAt(LatLon p) const;

 private:
  std::vector<int> states_;  // per indexed row: state index or -1
  NearestGrid grid_;
};

}  // namespace databuild
