#pragma once
// The route as Garmin's flight plan XML, version 1 (".fpl"), which panel GPS navigators and
// tablet apps import. The format's owner is Garmin's schema FlightPlanv1.xsd, namespace
// http://www8.garmin.com/xmlschemas/FlightPlan/v1 (a copy in
// programs/planexport/tests/fixtures):
// - `flight-plan` holds `created` (xsd:dateTime in UTC), the `waypoint-table` and the
//   `route`, in that order;
// - a table `waypoint` is identifier, type, country-code, lat, lon, comment, in that order;
//   identifier, type and country-code together are unique in the table (key WaypointIdKey)
//   and every route point names one of them (keyref WaypointIdKeyRef);
// - the `route` is route-name, flight-plan-index (1 to 98), then the `route-point`s in
//   flight order (at most 300), each waypoint-identifier, waypoint-type and
//   waypoint-country-code;
// - lat and lon are decimal degrees, WGS84, north and east positive.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "planexport/export_points.h"

namespace planexport::fpl {

inline constexpr std::string_view kNamespace = "http://www8.garmin.com/xmlschemas/FlightPlan/v1";

// Identifier_t: [A-Z0-9]{1,12}.
inline constexpr std::size_t kIdentifierMax = 12;
// RouteName_t and Comment_t: ([A-Z0-9 /]{1,25})| (empty allowed).
inline constexpr std::size_t kTextMax = 25;
// CountryCode_t: ([A-Z0-9]{2})|. The ICAO region is not in the suite's data; the schema
// has the empty code for a point the device finds by its identifier and type.
inline constexpr std::string_view kCountryCode = "";

// WaypointType_t's word for the kind: AIRPORT, VOR, NDB, INT, USER WAYPOINT (a navaid of
// another type, which the device then takes by its position).
std::string_view typeWord(PointKind kind);

// A text as RouteName_t and Comment_t take it: letters upper-cased, every character but
// letters, digits, blanks and "/" a blank, runs of blanks one, no blank at either end, cut
// to kTextMax at a word's end where there is one.
std::string garminText(std::string_view text);

// The ident as Identifier_t takes it, upper-cased; false when it is empty, longer than
// kIdentifierMax or holds anything but letters and digits.
bool garminIdentifier(std::string_view ident, std::string& identifier);

// The file; false with error naming the point when an ident cannot be an identifier, or
// when two different places share an ident and type (the table holds each once).
bool formatGarminFpl(const std::vector<ExportPoint>& points, std::string_view routeName,
                     std::string_view created, std::string& text, std::string& error);

}  // namespace planexport::fpl
