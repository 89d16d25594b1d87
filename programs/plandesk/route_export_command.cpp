#include "plandesk/route_export_command.h"

#include <filesystem>
#include <string>

#include "common/plan/route_export_name.h"
#include "common/plan/work_files.h"
#include "plandesk/child_programs.h"
#include "plandesk/field_editing.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_state.h"
#include "screen/console_ops.h"
#include "screen/window.h"

using screen::ClearScreen, screen::ScreenBackup;

namespace plandesk {

namespace {

constexpr const char* kFormats[] = {"gpx", "fpl"};

// The folder the files land in, with its '/' (relative names when it cannot be told).
std::string flightFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? "" : folder.string() + "/";
}

}  // namespace

void exportRoute() {
  if (shell().routeChanged) {
    showNotice("DATA Changed! Run Verify (F2)", "before writing the route files.",
               "Hit any key to continue");
    return;
  }
  // The names planexport gives the files; its own reading of the plan says any fault.
  common::Endpoint origin, destination;
  std::string error;
  if (!common::readEndpointFile(origin, destination, error)) {
    homeField();
    leaveRow25Message(error);
    return;
  }
  std::string failure;
  {
    // A failing run leaves its message on a cleared screen, to be read back whole.
    const ScreenBackup rows(kChildScreenRows);
    ClearScreen();
    for (const char* format : kFormats)
      if (!runSuiteProgram("planexport", {format}).succeeded()) {
        failure = failedChildMessage();
        if (failure.empty()) failure = "planexport could not be started";
        break;
      }
  }
  homeField();
  if (!failure.empty()) {
    leaveRow25Message(failure);
    return;
  }
  leaveRow25Message("Route for GPS and tablet: " + flightFolder() +
                    common::routeExportName(origin, destination, kFormats[0]) + " and " +
                    common::routeExportName(origin, destination, kFormats[1]));
}

}  // namespace plandesk
