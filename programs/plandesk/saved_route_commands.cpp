#include "plandesk/saved_route_commands.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "common/plan/saved_route_change.h"
#include "common/plan/saved_routes.h"
#include "common/text/strfmt.h"
#include "plandesk/airport_lookup.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "screen/keys.h"
#include "screen/window.h"

using screen::ReadKey, screen::ScreenBackup;

using common::SavedRoute;
using common::SavedRouteFile;
using common::strfmt;

namespace plandesk {

namespace {

// Both idents of the form, looked up as the summary does; an unknown one is marked, a
// database fault said, and the command ends.
bool knownPair(const PlanForm& plan) {
  const AirportFound origin = lookUpAirport(plan.origin);
  if (origin == AirportFound::Faulted) return false;
  if (origin == AirportFound::Unknown) {
    markBadIdent(kOrigin);
    homeField();
    return false;
  }
  const AirportFound destination = lookUpAirport(plan.destination);
  if (destination == AirportFound::Faulted) return false;
  if (destination == AirportFound::Unknown) {
    markBadIdent(kDestination);
    focusField(kDestination);
    return false;
  }
  return true;
}

// The box over the command's screen until a key; the command's backup then gives the screen
// back.
void closingNotice(std::string_view line1, std::string_view line3) {
  drawNoticeBox(line1, {}, line3);
  waitAnyKey();
  homeField();
}

void saveFileError(int error) {
  closingNotice(strfmt("SAVE File error %d", error), "Hit a key to continue");
}

// The error number of a file that could not be read whole; one that is there but is no
// regular file is refused as the writer would refuse it.
int readError(const common::OpenFailure& failure) {
  if (failure.error != 0) return failure.error;
  return failure.notRegular ? EISDIR : EIO;
}

}  // namespace

void saveRoute() {
  const PlanForm plan = readPlanForm();
  if (!knownPair(plan)) return;  // the unknown ident stays marked
  ScreenBackup backup;
  const SavedRoute route{plan.origin, plan.destination, plan.routing};

  SavedRouteFile file;
  common::OpenFailure failure;
  if (!common::readSavedRouteFile(file, failure) && failure.error != ENOENT) {
    // Records that could not be read would be lost by writing the file again.
    saveFileError(readError(failure));
    return;
  }

  if (common::findSavedRoute(file, plan.origin, plan.destination)) {
    drawNoticeBox(strfmt("%s to %s routing exists", plan.origin.c_str(), plan.destination.c_str()),
                  {}, "Hit any key to replace or ESC to quit");
    if (platform::key::charOf(ReadKey()) == platform::key::charOf(platform::key::kEsc)) {
      homeField();
      return;
    }
  }

  // The file is read again under the lock: what another program changed since the question
  // is kept, and the pair's record is replaced where it now lies, or appended.
  const common::SavedRouteChange change = common::changeSavedRoutes(
      [&](SavedRouteFile& current) {
        if (auto at = common::findSavedRoute(current, plan.origin, plan.destination))
          common::replaceSavedRoute(current, *at, route);
        else
          common::appendSavedRoute(current, route);
        return true;
      },
      {.createMissing = true});
  if (change.status == common::SavedRouteChangeStatus::Busy ||
      change.status == common::SavedRouteChangeStatus::LockFailed) {
    backup.restore();  // the notice is shown over the form
    showRow25Notice(change.status == common::SavedRouteChangeStatus::Busy
                        ? common::savedRoutesBusy()
                        : change.lockFault);
    homeField();
    return;
  }
  if (change.status != common::SavedRouteChangeStatus::Changed) {
    saveFileError(change.error);
    return;
  }
  closingNotice(strfmt("%s to %s route saved. ", plan.origin.c_str(), plan.destination.c_str()),
                "Hit a key to continue");
}

void loadRouting() {
  const PlanForm plan = readPlanForm();
  if (!knownPair(plan)) return;
  SavedRouteFile file;
  common::OpenFailure failure;
  if (!common::readSavedRouteFile(file, failure)) {
    showNotice("No Route File Currently Exists", {}, "Hit a key to continue");
    return;
  }
  if (auto at = common::findSavedRoute(file, plan.origin, plan.destination)) {
    writeRoutingCells(file.route(*at).routing);  // kept as the form's cells joined
    homeField();
    return;
  }
  showNotice(strfmt("%s to %s route not found", plan.origin.c_str(), plan.destination.c_str()), {},
             "Hit any key to continue");
}

}  // namespace plandesk
