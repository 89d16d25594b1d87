#pragma once
// Intersection records from fix.dat and the chained airways, and the airways' navigation
// flags. Rules (none of them stated by a source):
// - intersections: the fixes of fix.dat with five-letter idents in the contiguous US, plus
//   the five-character fixes of the airways that fix.dat lacks (at the airway's position);
//   an ident that occurs twice keeps the one at its airway position (within 1 nm), else the
//   first;
// - type X when the fix is on two or more airways (or where one airway forks, three or more
//   segments meeting), T when its one airway turns there by 1 degree or more, else R; the
//   second character is a blank; a fix that is neither X nor T and has a type of its own in
//   the source (SourceFix::useType, the subscription's waypoints) takes that type instead of R;
// - description: the nearest VOR's radial and distance, "SFO R123/25" (magnetic radial from
//   the VOR by its station declination, as charted, 1-360; whole nm), empty when no VOR is within
//   200 nm;
// - an airway's flag for a fix: '0' (not needed for navigation) for an R fix that the airway
//   passes straight through, 'Y' for every other fix: navaids, X and T fixes, and the ends of
//   each piece.
#include <vector>

#include "tools/databuild/built_data.h"
#include "tools/databuild/source_records.h"
#include "tools/databuild/us_area.h"

namespace databuild {

// "SFO R123/25": the fix's radial and distance from the VOR.
std::string radialDescription(const BuiltNavaid& vor, LatLon fix);

// Fills intersections and sets every airway fix's navFlag.
std::vector<BuiltIntersection> deriveIntersections(const std::vector<SourceFix>& fixes,
                                                   std::vector<BuiltAirway>& airways,
                                                   const std::vector<BuiltNavaid>& navaids,
                                                   const UsArea& area);

}  // namespace databuild
