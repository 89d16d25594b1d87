#pragma once
// Victor and jet airways from awy.dat's undirected segments, chained into ordered fix lists.
//
// Rules (the source gives segments, not their order):
// - airways named V or J and a number only ("V16", "J80"), stored as "%c%03d" (V016, J080);
//   other names (T, Q, A, ... or "J10A") are not among the suite's airways;
// - a segment is kept when both its fixes lie in the contiguous US (UsArea) and both idents
//   are of the suite's forms (1-3 characters a navaid, 5 an intersection); so an airway that
//   leaves the country ends at its last US fix;
// - direction: even-numbered airways are stored west to east, odd-numbered south to north
//   (the numbering convention of US airways);
// - chaining: a piece starts at the westernmost (southernmost) fix where a run can start (a
//   fix with an odd number of unused segments; in a closed loop any fix) and follows unused
//   segments, at a fork the one that turns least, until it can go no further; this repeats
//   until every segment is used once, so an airway interrupted by a gap, or one that forks,
//   becomes several pieces;
// - pieces are stored one after another in the order of their first fix along the
//   airway's direction; the fix lists are contiguous in the file, so a routing along the
//   airway from a fix of one piece to a fix of the next takes every fix between them and
//   crosses the gap directly from the end of one piece to the start of the next.
#include <string>
#include <vector>

#include "tools/databuild/built_data.h"
#include "tools/databuild/source_records.h"
#include "tools/databuild/us_area.h"

namespace databuild {

// "V16" -> "V016", "j5" -> "" (only upper-case V/J and digits), "V1234" -> "V1234"; "" when
// the name is not a victor or jet airway.
std::string normalisedAirwayName(const std::string& name);

// True for fix idents the suite can tell apart: 1-3 characters (navaid) or 5 (intersection).
bool suiteFixIdent(const std::string& ident);

// Segments of one airway, already filtered; each joins two distinct fixes.
struct AirwayEdge {
  AirwayFix a, b;
};

// The pieces of one airway (see the rules above).
std::vector<std::vector<AirwayFix>> chainPieces(const std::vector<AirwayEdge>& edges,
                                                bool westToEast);

// Every victor and jet airway of the source in the contiguous US, sorted by name.
std::vector<BuiltAirway> chainAirways(const std::vector<SourceSegment>& segments,
                                      const UsArea& area);

}  // namespace databuild
