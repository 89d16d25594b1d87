#pragma once
// "aircraft.pro" (aircraft_profile_layout.h) read and checked against the items' rules: a
// value that no filed plan could carry is refused with its key named, never passed on.
#include <string>
#include <string_view>

#include "addendum/aircraft_profile_layout.h"

namespace addendum {

struct AircraftProfile {
  std::string identification;  // "" for the form's Tail No
  char flightRules = 'V';
  char flightType = 'G';
  char wake = 'L';
  std::string equipment = "S";
  std::string surveillance = "C";
  int persons = 1;
  std::string colour;
  std::string alternate;
  std::string remarks;
};

// The profile from the file's text; "" when every line is good, else the refusal: "aircraft.pro
// line 2: identification "N12345678" is not 2 to 7 letters and digits beginning with a letter".
std::string parseAircraftProfile(std::string_view text, AircraftProfile& out);

// The same from the file in the working directory; the defaults when there is none. A file
// that is no regular file or is too large is refused.
std::string readAircraftProfile(AircraftProfile& out,
                                const std::string& path = profile_layout::kFile);

// The checks, each "" for a good value (upper case) or why it is not one.
std::string identificationFault(std::string_view value);
std::string equipmentFault(std::string_view value);
std::string surveillanceFault(std::string_view value);

}  // namespace addendum
