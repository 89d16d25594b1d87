#include "plandesk/plan_summary.h"

#include <string>

#include "aerodata/dms.h"
#include "common/navlog/leg_engine.h"
#include "common/plan/flight_args.h"
#include "common/text/strfmt.h"
#include "plandesk/airport_lookup.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/plan_form.h"
#include "plandesk/shell_output.h"

using common::EngineState;
using common::Figure;
using common::figureText;
using common::FlightParams;
using common::flightParams;
using common::HoursMinutes;
using common::hoursMinutes;
using common::Leg;
using common::legGeometry;
using common::legPerformance;
using common::startEngine;
using common::strfmt;

namespace plandesk {

namespace {

struct AirportLinesLayout {
  int identCol, nameCol, elevationCol, cityCol, stateCol, latitudeCol, longitudeCol;
};
constexpr AirportLinesLayout kOriginLines{10, 9, 27, 9, 37, 16, 28};
constexpr AirportLinesLayout kDestinationLines{49, 48, 66, 48, 76, 55, 67};

constexpr int kSummaryRow = 16;

void showAirport(const aerodata::AirportRecord& a, const AirportLinesLayout& at) {
  writeAt(10, at.identCol, strfmt("%-4.4s", a.ident.c_str()), kDataAttr);
  writeAt(11, at.nameCol, strfmt("%-30.30s", a.name.c_str()), kDataAttr);
  writeAt(10, at.elevationCol, strfmt("%5d", a.elevation), kDataAttr);
  writeAt(12, at.cityCol, strfmt("%-22.22s", a.city.c_str()), kDataAttr);
  writeAt(12, at.stateCol, strfmt("%-2.2s", stateCode(a).c_str()), kDataAttr);
  writeAt(13, at.latitudeCol, aerodata::latitudeDms(a.latitude), kDataAttr);
  writeAt(13, at.longitudeCol, aerodata::longitudeDms(a.longitude), kDataAttr);
}

}  // namespace

std::string fitted(const std::string& text, size_t width) {
  return text.size() <= width ? text : std::string(width, '*');
}

Summary planSummary(DirectFlight* flown) {
  const PlanForm plan = readPlanForm();

  const AirportFound originFound = lookUpAirport(plan.origin);
  if (originFound == AirportFound::Faulted) return Summary::Faulted;
  if (originFound == AirportFound::Unknown) {
    markBadIdent(kOrigin);
    homeField();
    return Summary::UnknownIdent;
  }
  const aerodata::AirportRecord origin = currentAirport().airport;
  showAirport(origin, kOriginLines);

  const AirportFound destinationFound = lookUpAirport(plan.destination);
  if (destinationFound == AirportFound::Faulted) return Summary::Faulted;
  if (destinationFound == AirportFound::Unknown) {
    markBadIdent(kDestination);
    focusField(kDestination);
    return Summary::UnknownIdent;
  }
  const aerodata::AirportRecord destination = currentAirport().airport;
  showAirport(destination, kDestinationLines);

  Leg leg = legGeometry({origin.latitude, origin.longitude, origin.magVar},
                        {destination.latitude, destination.longitude, destination.magVar});
  writeAt(kSummaryRow, 22, fitted(strfmt("%6.1f", leg.distanceNm), 6), kTypedAttr);
  writeAt(kSummaryRow, 37, fitted(strfmt("%3d", leg.magCourse), 3), kTypedAttr);

  // One leg with no wind, climbing from the origin's elevation.
  const FlightParams params = flightParams(plan.figures);
  EngineState engine = startEngine(params, origin.elevation);
  legPerformance(leg, engine);
  // With no wind, only an airspeed of none (a blank field) leaves the leg unflown.
  const Figure figure = leg.windAboveAirspeed ? Figure::Unknown : Figure::Known;
  const HoursMinutes time = hoursMinutes(leg.minutes);
  writeAt(kSummaryRow, 49,
          fitted(figureText(figure, 5, strfmt("%02d:%02d", time.hours, time.minutes)), 5),
          kTypedAttr);
  writeAt(kSummaryRow, 63, fitted(figureText(figure, 6, strfmt("%6.1f", leg.fuel)), 6), kTypedAttr);
  if (flown)
    *flown = {origin.ident, destination.ident, origin.elevation, destination.elevation,
              leg.magCourse};
  homeField();
  return Summary::Shown;
}

}  // namespace plandesk
