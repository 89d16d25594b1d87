#pragma once
// The texts of a latitude or longitude: every form the suite prints, one function a form.
// Each part comes from degrees, minutes and seconds truncated toward zero; a negative value
// (south, east) shows the sign on every part. The callers add the hemisphere letters.
#include <string>

namespace aerodata {

struct Dms {
  int degrees = 0, minutes = 0, seconds = 0;
};

Dms toDms(float value);

std::string latitudeDms(float latitude);                             // "%2d-%02d-%02d"
std::string longitudeDms(float longitude, bool zeroPadded = false);  // "%3d-..." or "%03d-..."

// Degrees and decimal minutes, the minutes counted from whole seconds: "118 25.9" ("%3d
// %04.1f"). Minutes that round to 60.0 carry into the degrees: "72 00.0", never "71 60.0".
std::string degreesMinutes(float value);

}  // namespace aerodata
