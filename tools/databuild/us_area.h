#pragma once
// Which points belong to the contiguous United States, the area of the suite's state table.
//
// Rule: a point is in it when it lies in the box 24-50 N, 66-125 W and the nearest airport of
// the city/state source (any country, any kind, so borders and coasts are dense with
// neighbours) is a US airport whose state is in the state table; the point then takes that
// state. The box alone would take in parts of Canada, Mexico and the Bahamas.
#include <vector>

#include "tools/databuild/geo.h"
#include "tools/databuild/nearest_grid.h"
#include "tools/databuild/source_records.h"

namespace databuild {

class UsArea {
 public:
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
