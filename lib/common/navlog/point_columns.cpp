/*
 * Cuts or pads idents to five columns, sets frequencies beside them in six, and labels an
 * intersection with its kind of fix.
 */
#include "common/navlog/point_columns.h"

#include "common/text/strfmt.h"

namespace common {

namespace {

// The first letter decides and the second counts only after 'T'; an empty or unlisted type takes
// the default. Each text is 13 characters, the width intersectionLabel prints.
const char* fixKindText(const std::string& fixType) {
  char kind = fixType.empty() ? ' ' : fixType[0];
  char second = fixType.size() > 1 ? fixType[1] : ' ';
  switch (kind) {
    case 'C':
      return "(COORDN  FIX)";
    case 'R':
      return "(RPRTING PNT)";
    case 'T':
      return second == 'F' ? "(APPRCH  FIX)" : "(TURNING PNT)";
    case 'W':
      return "(IA WAYPOINT)";
    case 'X':
      return "(AIRWAY XING)";
    default:
      return "(INTERSXTION)";
  }
}

}  // namespace

IdentAndFrequency identAndFrequency(const Endpoint& endpoint) {
  return {strfmt("%-5.5s", endpoint.ident.c_str()), strfmt("%6.2f", endpoint.ctaf)};
}

IdentAndFrequency identAndFrequency(const Waypoint& waypoint) {
  // A single space each, not padded to five and six columns.
  if (waypoint.form == WaypointForm::Intersection) return {" ", " "};
  return {strfmt("%-5.5s", waypoint.ident.c_str()),
          strfmt("%-6.6s", waypoint.frequencyText.c_str())};
}

std::string intersectionLabel(const Waypoint& intersection) {
  return strfmt("%-5.5s %13.13s", intersection.ident.c_str(), fixKindText(intersection.fixType));
}

}  // namespace common
