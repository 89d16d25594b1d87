#include "plandesk/route_verification.h"

#include <cstdio>

#include "common/plan/work_files.h"
#include "common/text/text_fields.h"
#include "plandesk/airport_lookup.h"
#include "plandesk/child_programs.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "plandesk/plan_summary.h"
#include "plandesk/plan_values.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/base/clock.h"
#include "screen/cells.h"
#include "screen/console_ops.h"
#include "screen/window.h"

using screen::FrameStyle, screen::FillFrame, screen::PutTextCentred, screen::ClearScreen,
    screen::ScreenBackup;

using common::Endpoint;
using common::kEndpointFile;
using common::writeEndpointFile;

namespace plandesk {

namespace {

constexpr int kBoxGrowSteps = 19;
constexpr int kBoxGrowPauseMs = 10;

void drawGrowingBox() {
  for (int i = 1; i <= kBoxGrowSteps; ++i) {
    FillFrame(13, 40 - i, 17, 40 + i, kBoxAttr, FrameStyle::Double, kBoxAttr);
    platform::delayMs(kBoxGrowPauseMs);
  }
  PutTextCentred(15, 40, "ROUTE VERIFICATION IN PROGRESS");
}

// The work file's writer makes the texts safe for its lines.
Endpoint endpointOf(const aerodata::AirportRecord& a) {
  Endpoint e;
  e.ident = a.ident;
  e.name = a.name;
  e.city = a.city;
  e.state = stateCode(a);
  e.fss = a.fss;
  e.latitude = a.latitude;
  e.longitude = a.longitude;
  e.magVar = a.magVar;
  e.elevation = a.elevation;
  e.ctaf = a.ctaf;
  return e;
}

// The failure prompt inside the box, under what routegen or the shell wrote there.
void failurePrompt() {
  PutTextCentred(15, 40, std::string(30, ' '));
  PutTextCentred(16, 40, " Hit any key to return");
  waitAnyKey();
}

}  // namespace

std::vector<std::string> routingWords(std::string_view routing) {
  std::vector<std::string> words;
  std::string word;
  for (char c : routing) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 33 && code <= 127) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Every way out gives the screen back; nothing is shown after that.
bool verifyRoute() {
  const ScreenBackup backup;
  drawGrowingBox();
  const PlanForm plan = readPlanForm();

  const AirportFound originFound = lookUpAirport(plan.origin);
  if (originFound == AirportFound::Faulted) return false;
  if (originFound == AirportFound::Unknown) {
    markBadIdent(kOrigin);
    homeField();
    return false;
  }
  const Endpoint origin = endpointOf(currentAirport().airport);

  const AirportFound destinationFound = lookUpAirport(plan.destination);
  if (destinationFound != AirportFound::Found)
    std::remove(kEndpointFile);  // no half-written plan is left for the other programs
  if (destinationFound == AirportFound::Faulted) return false;
  if (destinationFound == AirportFound::Unknown) {
    markBadIdent(kDestination);
    focusField(kDestination);
    return false;
  }
  const Endpoint destination = endpointOf(currentAirport().airport);

  std::string error;
  if (!writeEndpointFile(origin, destination, error)) {
    writeRow25(error);
    failurePrompt();
    homeField();
    return false;
  }

  // A fault routegen ended on fails the verification whatever its status: the route it was
  // to write was never made.
  if (!runSuiteProgram("routegen", routingWords(plan.routing)).endedWell()) {
    failurePrompt();
    homeField();
    return false;
  }
  homeField();
  return true;
}

void verifyAndEditRoute() {
  // The editor takes its winds at the cruise altitude, so it must be one; the departure
  // time, when the form has one, tells it whether the forecast is for the flight.
  const PlanForm plan = readPlanForm();
  const common::FlightFigures& figures = plan.figures;
  if (!refuseUnreasonable(unreasonableAltitude(figures))) return;
  DirectFlight flight;
  const Summary summary = planSummary(&flight);
  // The fault is said once, and the form stays as typed under it.
  if (summary == Summary::Faulted) return;
  const bool summarised = summary == Summary::Shown;
  if (verifyRoute()) {
    shell().routeChanged = false;
    std::string fault;
    {
      const ScreenBackup rows(kChildScreenRows);
      ClearScreen();
      std::vector<std::string> args = {common::trimBothEnds(figures.altitude)};
      if (const std::string departure = common::trimBothEnds(plan.departureTime);
          !departure.empty())
        args.push_back(departure);
      fault = runSuiteProgram("legtune", args).fault;
    }
    homeField();
    // Why the editor ended, over the form given back, before any advice.
    if (!fault.empty()) {
      leaveRow25Message(fault);
      return;
    }
  }
  // Over the form given back, where it stays until the pilot's next key.
  if (summarised) adviseAltitude(flight);
}

}  // namespace plandesk
