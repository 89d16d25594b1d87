#pragma once
// Writers of the chart's files, the airway cross-references and the winds station list; their
// lines are laid out in aerodata/chart_layout.h and common/winds/wind_station_list.h.
#include "tools/databuild/built_data.h"
#include "tools/databuild/output_files.h"

namespace databuild {

// apt.loc: every airport "ident latitude longitude privateFlag blueFlag runwayLength"
// (privateFlag for private use, blueFlag for a tower, the longest runway in feet), by whole
// latitude degree, then by longitude; apt.ldx: "latitude longitude offset" for the first
// airport of each whole-degree cell. apt.loc starts with an empty line: the chart takes an
// offset of 0 for an empty cell and back-fills it, so the file's first airport must not sit
// at offset 0 or its cell would be read from the next cell's offset and lose it.
void writeAirportChartFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out);
// nav.loc: the VORs, VORDMEs, VORTACs and TACANs (the chart draws them with a north tick;
// NDBs are not charted) "ident latitude longitude magVar" by latitude; nav.ldx: "latitude
// offset" of the first navaid of each whole latitude degree.
void writeNavaidChartFiles(const std::vector<BuiltNavaid>& navaids, OutputFiles& out);
// nav2low.xrf, nav2jet.xrf: "navaid airway position" for each navaid on each airway, the
// position being the navaid's first line number on the airway (1 for its first fix),
// by navaid, then airway.
void writeCrossReferenceFiles(const std::vector<BuiltAirway>& airways, OutputFiles& out);
// windalft.loc: "ident latDegrees latMinutes lonDegrees lonMinutes magVar" per station.
void writeWindStationFile(const std::vector<WindStation>& stations, OutputFiles& out);

}  // namespace databuild
