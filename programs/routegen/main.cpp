// routegen: expands the routing given as arguments into "route$$$.$$$".
//   routegen ITEM...     (navaids, intersections, airways such as V16 or J60)
#include <string>
#include <variant>
#include <vector>

#include "aerodata/console/fatal_report.h"
#include "common/plan/work_files.h"
#include "common/text/file_io.h"
#include "platform/base/program_options.h"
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
    for (const std::string& text : invalid->texts)
      showInBox(text.substr(0, kMaxShownItem) + " Invalid Routing Data");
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
  for (const common::Waypoint& waypoint : expansion.waypoints)
    text += common::formatWaypoint(waypoint) + "\r\n";
  if (!common::writeWholeFile(common::kRouteFile, text)) return unableToWrite();
  return kRouteWritten;
}

}  // namespace

}  // namespace routegen

namespace {

const platform::ProgramHelp kHelp{
    .name = "routegen",
    .synopsis = "routegen ITEM...",
    .description =
        "Expands a routing into the plan's waypoint file: each ITEM a navaid (1 to 3\n"
        "characters), an intersection (5) or an airway (V16, J60) between two fixes on it,\n"
        "e.g. \"routegen LAX V16 BOS\". The planner's F2 runs it with the routing words.\n"
        "A refused routing leaves the waypoint file empty and says why.",
    .files =
        "nav.idx nav.dat intx.idx intx.dat   navaids and intersections (data)\n"
        "low.idx low.dat jet.idx jet.dat     victor airways and jet routes (data)\n"
        "route$$$.$$$                        the waypoints it writes, one a line",
    .exitStatus =
        "0    the waypoints were written\n"
        "255  the routing was refused, a file could not be read or written, or an\n"
        "     unknown option",
    // Every word is a routing item; the checks report those that are not.
    .dashWords = platform::DashWords::arguments,
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  return routegen::run(std::vector<std::string>(argv + 1, argv + argc));
}
