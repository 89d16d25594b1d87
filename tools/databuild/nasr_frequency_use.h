#pragma once
// What one record of the subscription's FRQ.csv says of the airport it serves
// (SERVICED_FACILITY): which of the suite's frequency rows it is (apt.dat's rows 50-56) and
// whether it is the facility's primary or secondary frequency.
//
// FREQ_USE holds words separated by blanks, a role marked "/P" or "/S": "LCL/P", "GND/S",
// "APCH/P DEP/P", "APCH/S DEP/S", "APCH/P DE/P", "APCH/P IC", "CD PRE TAXI CLNC", "CTAF",
// "UNICOM", "ATIS", "D-ATIS". Approach and departure rows are the TRACON's (FACILITY_TYPE
// "TRACON"), one per served airport, or the field's own at an ATCT-TRACON. Words naming no
// role of the suite's ("CLASS B", "TRSA", "KENT DP", "GLASR STAR", "EMERG", "RNT ASOS") make
// no row. A centre's remote site (FACILITY_TYPE "RCAG") gives approach service where its
// REMARK says so ("APCH/DEP SVC PRVDD BY HOUSTON ARTCC ..."): secondary when the remark says
// it is "WHEN" the approach control is closed, else primary, named after that centre.
#include <string>
#include <string_view>

namespace databuild {

struct FrequencyUse {
  int row = 0;           // 50 ATIS, 51 CTAF/UNICOM, 52 clearance, 53 ground, 54 tower, 55 approach
                         // (with or without departure), 56 departure only; 0 none of the suite's
  bool primary = false;  // "/P"; for row 51 the field's CTAF rather than its UNICOM
  bool secondary = false;    // "/S"
  std::string facilityName;  // for an RCAG's approach service, the centre ("HOUSTON ARTCC")
};

// The role of a record from its FACILITY_TYPE, FREQ_USE and REMARK.
FrequencyUse frequencyUseOf(std::string_view facilityType, std::string_view use,
                            std::string_view remark);

}  // namespace databuild
