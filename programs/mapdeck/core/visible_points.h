#pragma once
// The points of the location files that lie in the view: one positioned pass for the
// navaids and one per latitude row for the airports, each stopped as soon as the records
// run past the view. Every point found goes into the on-screen lists that the mouse
// commands search; more points than a list holds are still handed to the action.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "aerodata/byte_source.h"
#include "aerodata/fatal.h"
#include "mapdeck/core/chart_files.h"
#include "mapdeck/core/chart_view.h"

namespace mapdeck {

struct OnScreenPoint {
  std::string ident;
  int x = 0, y = 0;
};

template <int Capacity>
struct OnScreenList {
  static constexpr int kCapacity = Capacity;
  std::array<OnScreenPoint, Capacity> entries;
  int count = 0;

  void clear() { count = 0; }
  void add(const std::string& ident, platform::graphics::Point p) {
    if (count < Capacity) entries[count++] = {ident, p.x, p.y};
  }
};
using OnScreenNavaids = OnScreenList<100>;
using OnScreenAirports = OnScreenList<400>;

using NavaidAction = std::function<void(const NavaidLocation&, platform::graphics::Point)>;
using AirportAction = std::function<void(const AirportLocation&, platform::graphics::Point)>;

// The passes over a location file already open; the list is rebuilt.
void forEachVisibleNavaid(const aerodata::ByteSource& loc, const NavaidLatIndex& index,
                          const ChartView& view, OnScreenNavaids& list, const NavaidAction& action);
void forEachVisibleAirport(const aerodata::ByteSource& loc, const AirportCellIndex& index,
                           const ChartView& view, OnScreenAirports& list,
                           const AirportAction& action);

// The same on "nav.loc" and "apt.loc" of the current directory. Fatal: "NO nav.loc",
// "NO apt.loc" with a line end (status 255) when the file cannot be opened.
std::optional<aerodata::Fatal> forEachVisibleNavaid(const NavaidLatIndex& index,
                                                    const ChartView& view, OnScreenNavaids& list,
                                                    const NavaidAction& action);
std::optional<aerodata::Fatal> forEachVisibleAirport(const AirportCellIndex& index,
                                                     const ChartView& view, OnScreenAirports& list,
                                                     const AirportAction& action);

}  // namespace mapdeck
