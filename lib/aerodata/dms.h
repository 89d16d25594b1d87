#pragma once
// Degrees, minutes and seconds of a latitude or longitude, each part truncated toward zero.
#include <string>

namespace aerodata {

struct Dms {
  int degrees = 0, minutes = 0, seconds = 0;
};

Dms toDms(float value);

std::string latitudeDms(float latitude);                             // "%2d-%02d-%02d"
std::string longitudeDms(float longitude, bool zeroPadded = false);  // "%3d-..." or "%03d-..."

}  // namespace aerodata
