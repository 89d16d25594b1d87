/*
 * Walks the location records near the view, projects those inside its bounds, and hands each to
 * the on-screen list and then to the caller's action. An index supplies the offset to start from,
 * and the order of records in the file tells when to stop. The overloads without a byte source
 * open the data file and pass it on. Each pass refills the list from empty.
 */
#include "mapdeck/core/visible_points.h"

#include "aerodata/data_files.h"
#include "common/text/data_path.h"

namespace mapdeck {

void forEachVisibleNavaid(const aerodata::ByteSource& loc, const NavaidLatIndex& index,
                          const ChartView& view, OnScreenNavaids& list,
                          const NavaidAction& action) {
  list.clear();
  // The view's southern limit is 0.15 degree below viewLat, so reading has to start one degree row
  // lower.
  ChartFieldReader in(loc, index.at(view.viewLat - 1));
  NavaidLocation n;
  while (readNavaidLocation(in, n)) {
    // Ends the pass for good, which is right only while records are in rising latitude. The limit
    // is narrowed to float to compare like with like.
    if (n.latitude > static_cast<float>(view.latMax)) break;
    if (!withinLatitudes(view, n.latitude) || !withinLongitudes(view, n.longitude)) continue;
    const platform::graphics::Point p = toScreen(view, n.latitude, n.longitude);
    list.add(n.ident, p);
    action(n, p);
  }
}

void forEachVisibleAirport(const aerodata::ByteSource& loc, const AirportCellIndex& index,
                           const ChartView& view, OnScreenAirports& list,
                           const AirportAction& action) {
  list.clear();
  // The eastern limit is 0.45 degree east of viewLon, so for 73 the first cell needed is 72. At 67
  // the start stays at 67.
  const int firstLon = view.viewLon <= 67 ? view.viewLon : view.viewLon - 1;
  // For viewLat 40 the bounds are 39.85 to 42.1, which touch rows 39 to 42.
  for (int row = view.viewLat - 1; row <= view.viewLat + 2; ++row) {
    // Rows outside the table hold no indexed airports.
    const std::optional<std::int32_t> start = index.at(row, firstLon);
    if (!start) continue;
    ChartFieldReader in(loc, *start);
    AirportLocation a;
    // For viewLon 73 reading goes on between 69.55 and 76.45 west. The margins around the bounds
    // let it pass over airports slightly outside the view without ending the row.
    while (readAirportLocation(in, a)) {
      // Past the view's west side, or run into the next row (which starts in the east).
      if (a.longitude > view.lonMax + 1 || a.longitude < view.lonMin - 3) break;
      if (!withinLatitudes(view, a.latitude) || !withinLongitudes(view, a.longitude)) continue;
      const platform::graphics::Point p = toScreen(view, a.latitude, a.longitude);
      list.add(a.ident, p);
      action(a, p);
    }
  }
}

std::optional<aerodata::Fatal> forEachVisibleNavaid(const NavaidLatIndex& index,
                                                    const ChartView& view, OnScreenNavaids& list,
                                                    const NavaidAction& action) {
  const aerodata::FileSource loc(common::dataFilePath(aerodata::files::kNavaidLocations));
  // Returns before the pass begins, so the list keeps its earlier contents when the file cannot be
  // opened.
  if (!loc.isOpen()) return aerodata::Fatal{"NO nav.loc\n", 255};
  forEachVisibleNavaid(loc, index, view, list, action);
  return std::nullopt;
}

std::optional<aerodata::Fatal> forEachVisibleAirport(const AirportCellIndex& index,
                                                     const ChartView& view, OnScreenAirports& list,
                                                     const AirportAction& action) {
  const aerodata::FileSource loc(common::dataFilePath(aerodata::files::kAirportLocations));
  if (!loc.isOpen()) return aerodata::Fatal{"NO apt.loc\n", 255};
  forEachVisibleAirport(loc, index, view, list, action);
  return std::nullopt;
}

}  // namespace mapdeck
