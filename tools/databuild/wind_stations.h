#pragma once
// The winds-aloft reference stations: the 176 idents of the national winds-aloft bulletin
// for the contiguous US, each at the position of the VOR of that ident, else of the airport
// "K" + ident (from apt.dat, else from the city/state source, which knows a few airports the
// 2013 apt.dat lacks, such as KGAG), with the magnetic variation there: the VOR's or the
// airport's record's (from the city/state source: the model's at sea level, that source having
// no elevation). An ident that none has (the offshore points) is left out and listed.
// The suite keeps at most 175 stations; any beyond are left out too.
#include <string>
#include <vector>

#include "tools/databuild/built_data.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/source_records.h"

namespace databuild {

inline constexpr std::size_t kMaxWindStations = 175;

// The bulletin's idents in its order.
const std::vector<std::string>& windBulletinIdents();

void deriveWindStations(BuiltData& data, const std::vector<CityRow>& cities,
                        const ModelVariation& variation);

}  // namespace databuild
