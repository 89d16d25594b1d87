#pragma once
// Everything the chart keeps between drawings.
#include "common/plan/work_file_names.h"
#include "mapdeck/core/chart_files.h"
#include "mapdeck/core/chart_view.h"
#include "mapdeck/core/visible_points.h"

namespace mapdeck {

struct ChartState {
  ChartView view;
  ChartIndexes indexes;
  int runwayFilter = 0;      // 0-4: airports below (filter + 1) * 1000 feet are hidden
  bool showPrivate = false;  // private airports instead of public ones
  bool routeShown = false;   // "origdest.$$$" existed at start
  OnScreenNavaids navaids;
  OnScreenAirports airports;
};

// Whether the filters hide an airport.
bool runwayFilterHides(int runwayFilter, int runwayLength);
bool ownershipHides(bool showPrivate, int privateFlag);

}  // namespace mapdeck
