#pragma once
// Navaid records from nav.dat. Rules (none of them stated by a source):
// - type from the row and the name's last word: row 3 "VORTAC" -> VORTAC, "VOR-DME" ->
//   VORDME, any other row 3 -> VOR; row 2 (NDB, LOM, NDB-DME) -> NDB; row 13 only when the
//   word is TACAN -> TACAN (a plain DME, or the DME half of a VOR, is no navaid of its own);
// - class from the range: 100 nm or more H (high), 40 nm or more L (low), else T (terminal);
// - state: the source's own state code when it gives one of the state table (the subscription's
//   STATE_CODE), else the state the navaid lies in (UsArea); navaids outside the contiguous US
//   are left out;
// - magnetic variation: the World Magnetic Model's at the position and elevation
//   (ModelVariation); a VOR keeps its own station declination for its radials;
// - frequency: VOR and TACAN in MHz (the source's 10 kHz units / 100), NDB in kHz as stored;
// - name in upper case, at most 19 characters; idents of 1 to 3 characters A-Z/0-9 only;
// - an ident that occurs twice keeps the VOR (then TACAN, then NDB); among equals the first.
#include <vector>

#include "tools/databuild/built_data.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/source_records.h"
#include "tools/databuild/us_area.h"

namespace databuild {

// The navaid class letter for a range in nm.
char navaidClass(long rangeNm);

std::vector<BuiltNavaid> deriveNavaids(const std::vector<SourceNavaid>& source, const UsArea& area,
                                       const ModelVariation& variation);

}  // namespace databuild
