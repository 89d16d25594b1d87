#pragma once
// The name the plan's route takes in the flight's folder when it is exported for a GPS or a
// tablet: the two airports' idents, "KSFO-KLAX.gpx". Only letters and digits of an ident go
// into it, so no work-file content can name a path.
#include <string>
#include <string_view>

#include "common/plan/work_files.h"

namespace common {

// extension without its dot ("gpx", "fpl"). An ident with no letter or digit gives "ROUTE".
std::string routeExportName(const Endpoint& origin, const Endpoint& destination,
                            std::string_view extension);

}  // namespace common
