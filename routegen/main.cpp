// routegen: expands the routing given as arguments into "route$$$.$$$".
//   routegen ITEM...     (navaids, intersections, airways such as V16 or J60)
#include <string>
#include <variant>
#include <vector>

#include "aerodata/console/fatal_report.h"
#include "common/plan/work_files.h"
#include "common/text/file_io.h"
#include "routegen/route_builder.h"
#include "routegen/route_messages.h"

namespace routegen {

namespace {

// The most of an invalid item's text that its message repeats: it still fits the row.
constexpr size_t kMaxShownItem = 58;

int unableToWrite() {
  showOnRow25("UNABLE TO WRITE ROUTE$$$.$$$");
  return kRouteRefused;
}

int refuse(const aerodata::Fatal& fatal) {
  aerodata::reportFatal(fatal);
  return fatal.exitStatus;
}

// Shows why the routing is refused; the exit status.
int showRefusal(const Refusal& refusal) {
  if (const auto* fatal = std::get_if<aerodata::Fatal>(&refusal)) return refuse(*fatal);
  if (const auto* invalid = std::get_if<InvalidItems>(&refusal)) {
    for (const std::string& text : invalid->texts) showInBox(text.substr(0, kMaxShownItem) + " Invalid Routing Data");
  } else if (const auto* notOnAirway = std::get_if<FixNotOnAirway>(&refusal)) {
    showInBox(notOnAirway->fix + " not in " + notOnAirway->airway);
  } else {
    showOnRow25(std::string("More than 150 waypoints, Please") + " shorten your routing!");
  }
  return kRouteRefused;
}

int run(const std::vector<std::string>& arguments) {
  const Routing routing = readRouting(arguments);
  if (routing.fatal) return refuse(*routing.fatal);

  // Emptied before the routing is checked: a refused routing leaves an empty file.
  if (!common::writeWholeFile(common::kRouteFile, "")) return unableToWrite();

  const Expansion expansion = expandRouting(routing.items);
  if (expansion.refusal) return showRefusal(*expansion.refusal);

  // Every line is made before any is written, so a refused route leaves the file empty.
  std::string text;
  for (const common::Waypoint& waypoint : expansion.waypoints) text += common::formatWaypoint(waypoint) + "\r\n";
  if (!common::writeWholeFile(common::kRouteFile, text)) return unableToWrite();
  return kRouteWritten;
}

}  // namespace

}  // namespace routegen

int main(int argc, char** argv) { return routegen::run(std::vector<std::string>(argv + 1, argv + argc)); }
