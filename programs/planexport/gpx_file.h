#pragma once
// The route as GPX 1.1, the exchange format of GPS receivers and tablet apps. The format's
// owner is Topografix's schema, http://www.topografix.com/GPX/1/1/gpx.xsd (a copy in
// programs/planexport/tests/fixtures): root `gpx` with version "1.1" and a creator; one
// `rte` whose `rtept`s (type wptType) carry `lat` and `lon` attributes in decimal degrees,
// WGS84, east positive, and the elements name, desc and type in that order, as the schema's
// sequence has them.
#include <string>
#include <string_view>
#include <vector>

#include "planexport/export_points.h"

namespace planexport::gpx {

inline constexpr std::string_view kNamespace = "http://www.topografix.com/GPX/1/1";
inline constexpr std::string_view kSchemaLocation = "http://www.topografix.com/GPX/1/1/gpx.xsd";
inline constexpr std::string_view kCreator = "navsuite planexport";

// The file: the metadata (the route's name, created at the time given as xsd:dateTime) and
// the route of the points in order, each named by its ident.
std::string formatGpx(const std::vector<ExportPoint>& points, std::string_view routeName,
                      std::string_view created);

}  // namespace planexport::gpx
