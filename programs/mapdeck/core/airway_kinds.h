#pragma once
// The two kinds of airway the chart overlays, with their files and colours.
#include <string>

#include "aerodata/airway_file.h"
#include "aerodata/data_files.h"

namespace mapdeck {

struct AirwayStyle {
  aerodata::AirwayKind kind;
  const char* crossReferenceFile;
  int lineColour;
  int labelColour;
  const char* word;  // in "No %s airways to this VOR"
};

inline constexpr AirwayStyle kVictorAirways{aerodata::AirwayKind::Low,
                                            aerodata::files::kLowCrossReference, 13, 11, "Victor"};
inline constexpr AirwayStyle kJetAirways{aerodata::AirwayKind::Jet,
                                         aerodata::files::kJetCrossReference, 10, 10, "Jet"};

// A shown airway's kind by its name: victor when it begins with 'V', else jet.
inline const AirwayStyle& styleOfAirway(const std::string& name) {
  return !name.empty() && name[0] == 'V' ? kVictorAirways : kJetAirways;
}

}  // namespace mapdeck
