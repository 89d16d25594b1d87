#pragma once
// Encoding of the database records, the inverse of the readers' decoders: the data builder
// writes with these, so every byte follows record_layout.h.
#include <string>

#include "aerodata/airport_file.h"
#include "aerodata/frequency_file.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"

namespace aerodata {

// Each returns exactly the record's size in bytes; texts longer than their slot are cut.
std::string encodeAirport(const AirportRecord& record);
std::string encodeRunway(const RunwayRecord& record);
std::string encodeFrequencies(const FrequencyRecord& record, std::string_view airportIdent = {});
std::string encodeNavaid(const NavaidRecord& record);
std::string encodeIntersection(const IntersectionRecord& record);

}  // namespace aerodata
