#pragma once
// The supplement's airport page: the printer text of one airport, its runways and, when the
// airport has a frequency record, its frequencies. A frame of 67 columns in code page 437,
// every line ended by CR LF.
#include <string>

#include "aerodata/airport_file.h"
#include "aerodata/frequency_file.h"

namespace addendum {

// frequencies is null for an airport that has no frequency record: its page has no
// frequency section.
std::string airportPage(const aerodata::LoadedAirport& airport,
                        const aerodata::FrequencyRecord* frequencies);

// The frequency section alone (its headings, table and approach lines).
std::string frequencySection(const aerodata::FrequencyRecord& frequencies);

}  // namespace addendum
