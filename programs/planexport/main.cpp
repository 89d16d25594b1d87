// planexport: writes the route of the plan in the working directory for a GPS or a tablet,
// as GPX 1.1 or as Garmin's flight plan XML.
//   planexport gpx|fpl [FILE]
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "common/plan/route_export_name.h"
#include "common/plan/work_files.h"
#include "common/text/file_io.h"
#include "planexport/export_points.h"
#include "planexport/garmin_fpl.h"
#include "planexport/gpx_file.h"
#include "planexport/xml_text.h"
#include "platform/base/program_options.h"
#include "platform/display/console.h"

namespace planexport {

namespace {

constexpr int kFailed = 255;

int fail(const std::string& message) {
  platform::messageAt(25, 1, message);
  return kFailed;
}

}  // namespace

int run(int argc, char** argv) {
  const std::string_view format = argc > 1 ? argv[1] : "";
  if (argc < 2 || argc > 3 || (format != "gpx" && format != "fpl"))
    return fail("usage: planexport gpx|fpl [FILE]");

  common::Endpoint origin, destination;
  std::vector<common::Waypoint> waypoints;
  std::string error;
  if (!common::readEndpointFile(origin, destination, error) ||
      !common::readRouteFile(waypoints, error))
    return fail(error);
  std::vector<ExportPoint> points;
  if (!exportPoints(origin, waypoints, destination, points, error)) return fail(error);

  const std::string created = utcTimeText(std::time(nullptr));
  const std::string name = routeName(points);
  std::string text;
  if (format == "gpx")
    text = gpx::formatGpx(points, name, created);
  else if (!fpl::formatGarminFpl(points, name, created, text, error))
    return fail(error);

  const std::string file =
      argc > 2 ? argv[2] : common::routeExportName(origin, destination, format);
  if (!common::writeWholeFile(file, text)) return fail(common::unableToWrite(file));
  return 0;
}

}  // namespace planexport

namespace {

const platform::ProgramHelp kHelp{
    .name = "planexport",
    .synopsis = "planexport gpx|fpl [FILE]",
    .description =
        "Writes the route of the plan in the working directory (the departure, every\n"
        "waypoint in order, the destination) for a GPS receiver or a tablet: \"gpx\" as GPX\n"
        "1.1, \"fpl\" as Garmin's flight plan XML. FILE is named after the two airports\n"
        "when left out: KSFO-KLAX.gpx, KSFO-KLAX.fpl. The planner's Alt-G writes both.",
    .files =
        "origdest.$$$ route$$$.$$$     the plan it reads\n"
        "KSFO-KLAX.gpx KSFO-KLAX.fpl   what it writes when FILE is left out",
    .exitStatus =
        "0    the file was written\n"
        "255  no format or an unknown one, a work file missing or damaged, the route not\n"
        "     fit for the format, the file not written, or an unknown option",
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  return planexport::run(argc, argv);
}
