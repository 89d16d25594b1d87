#include "aerodata/dms.h"

#include <cmath>

#include "common/text/strfmt.h"

using common::strfmt;

namespace aerodata {
namespace {

// Whole part toward zero, kept inside int for any value a corrupt record may hold.
int wholePart(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

Dms toDms(float value) {
  const double v = value;
  Dms dms;
  dms.degrees = wholePart(v);
  dms.minutes = wholePart((v - dms.degrees) * 60.0);
  dms.seconds = wholePart((v - dms.degrees - dms.minutes / 60.0) * 3600.0);
  return dms;
}

std::string latitudeDms(float latitude) {
  Dms d = toDms(latitude);
  return strfmt("%2d-%02d-%02d", d.degrees, d.minutes, d.seconds);
}

std::string longitudeDms(float longitude, bool zeroPadded) {
  Dms d = toDms(longitude);
  return strfmt(zeroPadded ? "%03d-%02d-%02d" : "%3d-%02d-%02d", d.degrees, d.minutes, d.seconds);
}

std::string degreesMinutes(float value) {
  Dms d = toDms(value);
  std::string minutesText = strfmt("%04.1f", d.minutes + d.seconds / 60.0);
  if (minutesText == "60.0" || minutesText == "-60.0") {  // rounded up to a whole degree
    d.degrees += value < 0 ? -1 : 1;
    minutesText = "00.0";
  }
  return strfmt("%3d %s", d.degrees, minutesText.c_str());
}

}  // namespace aerodata
