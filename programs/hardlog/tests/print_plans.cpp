/*
 * Writes the endpoint, route and wind files that a hardlog run reads, and supplies its arguments,
 * its printer setting and the bytes expected back. The two public plan writers differ only in the
 * points they hand to writePlan. Tests create their ScratchDir before calling the writers.
 */
#include "hardlog/tests/print_plans.h"

#include <gtest/gtest.h>

#include "platform/base/cp437.h"
#include "tests/support/scratch_dir.h"

using common::Endpoint;
using common::Waypoint;
using common::WaypointForm;
using common::WindEntry;

namespace printplans {

namespace {

Endpoint airport(const char* ident, const char* name, const char* city, const char* state,
                 float lat) {
  Endpoint e;
  e.ident = ident;
  e.name = name;
  e.city = city;
  e.state = state;
  e.fss = "ABQ";
  e.latitude = lat;
  e.longitude = 106.0f;
  e.magVar = 10;
  e.elevation = 5355;
  e.ctaf = 118.1f;
  return e;
}

// The variation, 12, differs from the airports' 10, so a printed course shows which point supplied
// it. The blanks that end the name must not reach the page, which prints "SANTA FE, NM".
Waypoint navaid(const char* ident, float lat) {
  Waypoint w;
  w.ident = ident;
  w.latitude = lat;
  w.longitude = 106.0f;
  w.frequency = 116.1f;
  w.name = "SANTA FE           ";
  w.state = "NM";
  w.navType = "VORTAC";
  w.navClass = 'H';
  w.magVar = 12;
  return w;
}

// No variation is set here; the leg that leaves this fix is expected to use the destination's.
Waypoint fix(const char* ident, float lat) {
  Waypoint w;
  w.form = WaypointForm::Intersection;
  w.ident = ident;
  w.latitude = lat;
  w.longitude = 106.0f;
  w.navFlag = 'R';
  w.fixType = "R ";
  w.description = "SAF R010/20";
  return w;
}

// A failed ASSERT_TRUE returns from this function only: the files after it stay unwritten and the
// calling test carries on.
void writePlan(float destinationLat, const std::vector<Waypoint>& route,
               const std::vector<WindEntry>& winds) {
  std::string error;
  ASSERT_TRUE(common::writeEndpointFile(
      airport("KABQ", "ALBUQUERQUE INTL SUNPORT", "ALBUQUERQUE", "NM", 35.0f),
      airport("KDEN", "DENVER INTL", "DENVER", "CO", destinationLat), error));
  std::string lines;
  for (const Waypoint& w : route) lines += common::formatWaypoint(w) + "\r\n";
  ScratchDir::write(common::kRouteFile, lines);
  ASSERT_TRUE(common::writeWindFile(winds, error));
}

}  // namespace

std::vector<std::string> figures(const std::string& departure, const std::string& fuelAmount,
                                 const std::string& fuelRate) {
  return {"4500", "120", fuelAmount, "G", "80", "500", fuelRate, departure};
}

void writeMeridianPlan(int legs, double step, const std::vector<WindEntry>& winds) {
  std::vector<Waypoint> route;
  // N legs need N - 1 navaids between the airports, so one leg leaves the route empty. Three legs
  // of 1 degree put navaids at 36 and 37 N and KDEN at 38 N.
  for (int i = 1; i < legs; ++i)
    route.push_back(navaid("SAF", static_cast<float>(35.0 + i * step)));
  writePlan(static_cast<float>(35.0 + legs * step), route, winds);
}

void writeThreeLegPlan(const std::vector<WindEntry>& winds) {
  writePlan(38.0f, {navaid("SAF", 36.0f), fix("ALIRE", 37.0f)}, winds);
}

void writePrinterSetting(const std::string& target) {
  ScratchDir::write("platform.cfg", "printer = file " + target + "\n");
}

// Each box glyph takes several bytes in UTF-8 but one here, so a 132-column line measures 132
// bytes. After a character that cannot be converted, the test is marked failed and the text
// converted so far is returned.
std::string cp437Bytes(const std::string& utf8) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t u = 0;
    uint8_t ch = '?';
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      out += utf8[pos++];
      continue;
    }
    if (!platform::decodeUtf8(utf8, pos, u) || !platform::unicodeToCp437(u, ch)) {
      ADD_FAILURE() << "no code page 437 byte at " << pos << " of " << utf8;
      return out;
    }
    out += static_cast<char>(ch);
  }
  return out;
}

}  // namespace printplans
