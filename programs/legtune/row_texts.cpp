/*
 * Builds a row's text by joining padded fields and fixed gaps. Airports and waypoints share one
 * builder, which ends right after the longitude; withWind then appends the two wind numbers. A
 * piece lands on its column only if those before it have their exact width.
 */
#include "legtune/row_texts.h"

#include <string_view>

#include "common/text/strfmt.h"
#include "common/text/text_fields.h"
#include "legtune/row_layout.h"

using common::fitWidth;
using common::strfmt;

namespace legtune {

namespace {

namespace layout = row_layout;
using layout::Column;

// The fixed blanks between the end of one field and the start of the next.
std::string gap(Column from, Column to) { return std::string(to.start - from.end(), ' '); }

// The width is a minimum: 45.5 as a latitude becomes two blanks and "45.5000", but a longer number
// is not cut and pushes the rest to the right.
std::string real(Column column, float value) {
  return strfmt("%*.*f", static_cast<int>(column.width), column.decimals, value);
}

std::string whole(Column column, int value) {
  return strfmt("%*d", static_cast<int>(column.width), value);
}

std::string row(std::string_view ident, std::size_t identLength, std::string_view kind,
                float latitude, float longitude) {
  return fitWidth(ident.substr(0, identLength), layout::ident.width) +
         fitWidth(kind, layout::kind.width) + gap(layout::kind, layout::latitude) +
         real(layout::latitude, latitude) + gap(layout::latitude, layout::longitude) +
         real(layout::longitude, longitude);
}

}  // namespace

std::string airportRow(const common::Endpoint& airport) {
  return row(airport.ident, layout::kAirportIdent, "AIRPORT", airport.latitude, airport.longitude);
}

std::string waypointRow(const common::Waypoint& w) {
  if (w.form == common::WaypointForm::Intersection)
    return row(w.ident, layout::kIntersectionIdent, "INTX-" + fitWidth(w.fixType, layout::kFixType),
               w.latitude, w.longitude);
  // At most six letters of the type are used, so the seven-wide kind column ends in a blank.
  return row(w.ident, layout::kNavaidIdent,
             std::string_view(w.navType).substr(0, layout::kNavaidType), w.latitude, w.longitude);
}

std::string withWind(const std::string& row, int windDir, int windVel) {
  // The row must end at the longitude, 41 characters long: ten blanks then bring the direction to
  // column 51. A text that already has a wind, or one read back from the screen, is too long for
  // this.
  return row + gap(layout::longitude, layout::windDirection) +
         whole(layout::windDirection, windDir) + gap(layout::windDirection, layout::windVelocity) +
         whole(layout::windVelocity, windVel);
}

}  // namespace legtune
