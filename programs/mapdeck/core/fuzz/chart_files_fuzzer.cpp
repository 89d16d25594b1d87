// Feeds arbitrary bytes to the chart-file readers: the same bytes serve as the two index
// files and the two location files, read for a view taken from the input, and as the plan's
// work files.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/plan/route_positions.h"
#include "common/plan/work_file_layout.h"
#include "mapdeck/core/chart_files.h"
#include "mapdeck/core/visible_points.h"

// Takes the view from the input first, since the remaining bytes are then used up as the file.
// Both indexes are built from those bytes and drive the visits over the same bytes, so offsets can
// point anywhere in or beyond them. An abort reports a broken limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  mapdeck::ChartView view;
  // Both ranges reach past the airport table's 23 to 50 and 65 to 124, so cells outside it are
  // asked for too.
  view.viewLat = in.ConsumeIntegralInRange(20, 52);
  view.viewLon = in.ConsumeIntegralInRange(60, 128);
  view.zoomed = in.ConsumeBool();
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  const aerodata::MemorySource file(bytes);

  const mapdeck::AirportCellIndex cells = mapdeck::readAirportCellIndex(file);
  const mapdeck::NavaidLatIndex lats = mapdeck::readNavaidLatIndex(file);
  // The bounds start as zeros, so they must be set before the visits; the zoom puts the reference
  // degree at pixel (320, 240).
  if (view.zoomed)
    mapdeck::setZoomBounds(view, 240, 320, view.viewLat, view.viewLon);
  else
    mapdeck::setViewBounds(view);
  mapdeck::OnScreenAirports airports;
  mapdeck::OnScreenNavaids navaids;
  mapdeck::forEachVisibleAirport(file, cells, view, airports,
                                 [](const mapdeck::AirportLocation& a, platform::graphics::Point) {
                                   if (a.ident.size() > 4) std::abort();
                                 });
  mapdeck::forEachVisibleNavaid(file, lats, view, navaids,
                                [](const mapdeck::NavaidLocation& n, platform::graphics::Point) {
                                  if (n.ident.size() > 3) std::abort();
                                });
  // The lists have fixed room, however many records fall inside the view.
  if (airports.count > airports.kCapacity || navaids.count > navaids.kCapacity) std::abort();
  aerodata::LineCursor endLines(file, 0, common::work_layout::kMaxLineLength);
  common::readPlanEnds([&](std::string& line) { return endLines.next(line); });
  // A cursor of its own, so the route is read from the first byte again and not from where the
  // plan ends stopped.
  aerodata::LineCursor routeLines(file, 0, common::work_layout::kMaxLineLength);
  if (common::readRoutePoints([&](std::string& line) { return routeLines.next(line); }, 149)
          .size() > 149)
    std::abort();
  return 0;
}
