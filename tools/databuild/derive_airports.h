#pragma once
// Airport, runway and frequency records from apt.dat and the city/state source. Rules (none
// of them stated by a source):
// - land airports (header row 1) only; closed ones ("[X]" in the name) are left out; idents of
//   1 to 4 characters A-Z/0-9; an ident that occurs twice keeps the first;
// - position: the city/state source's, when a row with that ident (icao, faa or local) lies
//   within 5 nm of the first runway's midpoint; else that midpoint (an airport with no runway
//   uses its first helipad, one with neither is left out);
// - city and state from that matching row; without one no city, and the state the position
//   lies in (UsArea); airports outside the contiguous US are left out;
// - names and cities in upper case (the pattern search matches upper case only);
// - magnetic variation: the World Magnetic Model's at the position and elevation
//   (ModelVariation);
// - tower bit from the header row; ctaf: the row 51 the source names the CTAF (the
//   subscription's "CTAF", apt.dat has none), else a towered airport's tower frequency (54; the
//   one the source marks primary, else the first), else the first CTAF/UNICOM row (51), else 0;
// - ownership and use (see ownershipOf): from the name and the ident's form;
// - apt.dat has no FSS, sectional chart, fuel or repair: fss "---" (a word, so the plan file's
//   tokens stay in place, that a pilot reads as unknown), sectional index 37 (no text), no
//   fuel bits, repair 0 (nothing shown);
// - an airport with the subscription's details (SourceAirportDetails) takes them instead:
//   its reference point as the position to match, FSS (still "---" when blank), sectional,
//   ownership and use, airframe and engine repair, fuels; its magnetic variation when that
//   was determined in or after the model's epoch (else the model's, as above); closed ones
//   are left out;
// - runway ident "10L/28R" from the two ends, length from the end coordinates (or the
//   source's own length) and width, both in feet; surface and lighting words from the codes
//   (surfaceWord, lightsWord); near and far navaid: the nearest and the second-nearest navaid to
//   the runway's midpoint, as "SFO 3NM";
// - frequencies from rows 50-56 in MHz: ATIS/AWOS (50) into atis, clearance (52), ground (53),
//   tower (54), approach (55) and departure (56) both into apchDep; in each, the frequencies
//   the source marks primary first and those it marks secondary last; the first approach row
//   so ordered gives the primary name and frequency ("NORCAL APP"), the first departure row
//   the secondary (or the primary when there is no approach row), a row the source marks
//   secondary taking the secondary's place; an airport with none of these rows has no
//   frequency record.
#include <string>
#include <vector>

#include "tools/databuild/built_data.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/source_records.h"
#include "tools/databuild/us_area.h"

namespace databuild {

// Surface word of an X-Plane surface code; "" for a code with no word.
std::string surfaceWord(int code);
// Lighting word of the edge lights: NONE, LIRL, MIRL, HIRL, or YES (lights of unknown
// intensity, the 810 format).
std::string lightsWord(int edgeLights);

struct Ownership {
  int ownership = 5;  // facility value: 0 PUBLIC ... 4 ARMY, 5 unknown (shown as nothing)
  int use = 0;        // 0 PUBLIC, 1 PRIVATE, 2 AIR FORCE, 3 NAVY
  bool privateUse = false;
};
// Ownership rule. The name decides first: a word PRIVATE makes it private (owned and used);
// AFB/ANGB/AIR FORCE: air force; NAS/NAAS/NOLF/NALF/MCAS/NAVAL/MARINE CORPS: navy (both used as
// such); AAF/AHP/ARMY: army, private use (the use table has no army). Then the ident: four
// characters with a digit ("04MO", "CA12") is the form the FAA gives private-use fields,
// so private. Anything else is public use with its owner unknown (ownership 5).
Ownership ownershipOf(const std::string& upperName, const std::string& ident);

// The frequency record of rows 50-56 (see above); false when there are none of 50, 52-56.
bool frequencyRecordOf(const std::vector<SourceFrequency>& rows, aerodata::FrequencyRecord& out);
// The CTAF: the row 51 marked primary (a named CTAF); else a towered airport's primary (else
// first) tower row (54); without one the first row 51; else 0.
float ctafOf(const std::vector<SourceFrequency>& rows, bool towered);

std::vector<BuiltAirport> deriveAirports(const std::vector<SourceAirport>& source,
                                         const std::vector<CityRow>& cities, const UsArea& area,
                                         const ModelVariation& variation,
                                         const std::vector<BuiltNavaid>& navaids);

}  // namespace databuild
