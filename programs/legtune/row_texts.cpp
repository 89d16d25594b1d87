#include "legtune/row_texts.h"

#include "common/text/strfmt.h"

using common::strfmt;

namespace legtune {

std::string airportRow(const common::Endpoint& airport) {
  return strfmt("%-7.7s    AIRPORT  %9.4f   %9.4f", airport.ident.c_str(), airport.latitude,
                airport.longitude);
}

std::string waypointRow(const common::Waypoint& w) {
  if (w.form == common::WaypointForm::Intersection)
    return strfmt("%-5.5s      INTX-%-2.2s  %9.4f   %9.4f", w.ident.c_str(), w.fixType.c_str(),
                  w.latitude, w.longitude);
  return strfmt("%-3.3s        %-6.6s   %9.4f   %9.4f", w.ident.c_str(), w.navType.c_str(),
                w.latitude, w.longitude);
}

std::string withWind(const std::string& row, int windDir, int windVel) {
  return row + strfmt("          %3d           %3d", windDir, windVel);
}

}  // namespace legtune
