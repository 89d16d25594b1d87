#pragma once
// Writers of the suite's databases, one per file family, each into OutputFiles.
#include "tools/databuild/built_data.h"
#include "tools/databuild/output_files.h"

namespace databuild {

// apt.idx, apt.dat, rwy.dat. apt.dat holds the airports in ident order; rwy.dat holds each
// airport's runways together but the airports in descending ident order, so that the
// runways following an airport's own never belong to an ident that begins with it (the
// readers count runways by ident prefix: "ABC" would take the runways of "ABCD" that
// followed). An airport with no runway points where its runways would be.
void writeAirportFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out);
// freq.idx, freq.dat: a record for each airport that has frequencies.
void writeFrequencyFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out);
// nav.idx, nav.dat, intx.idx, intx.dat.
void writeFixFiles(const std::vector<BuiltNavaid>& navaids,
                   const std::vector<BuiltIntersection>& intersections, OutputFiles& out);
// low.idx, low.dat (victor airways), jet.idx, jet.dat (jet routes): each airway's pieces
// one after another, one line per fix.
void writeAirwayFiles(const std::vector<BuiltAirway>& airways, OutputFiles& out);

}  // namespace databuild
