#pragma once
// Every fix of every airway must resolve in the suite's databases: the route builder writes
// each airway fix's waypoint from nav.idx or intx.idx. Rules:
// - a navaid ident (1-3 characters) of an airway that nav.dat lacks (awy.dat names a few
//   VORs that the 2013 nav.dat no longer has, such as CIE on V16) gets a navaid record at
//   the airway's position: name "(NO NAVAID DATA)", type VOR (victor and jet airways are
//   defined by VORs), class blank, frequency 0, elevation 0, the state of its position and
//   the model's variation there; it has no radials for descriptions and is no winds station;
//   (five-character ones get intersection records in deriveIntersections)
// - an airway line carries the position of its fix's record, so that a route along the
//   airway and the airway drawn on the chart pass through the same points; where fix.dat or
//   nav.dat and awy.dat disagree, the fix's own source wins.
#include "tools/databuild/built_data.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/us_area.h"

namespace databuild {

void completeAirwayFixes(BuiltData& data, const UsArea& area, const ModelVariation& variation);

}  // namespace databuild
