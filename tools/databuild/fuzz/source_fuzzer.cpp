// libFuzzer target: any bytes as each of the four X-Plane sources, then the whole derivation
// and every writer, in memory. No content may crash the builder or overflow anything.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/databuild/airway_fixes.h"
#include "tools/databuild/build_pipeline.h"
#include "tools/databuild/chain_airways.h"
#include "tools/databuild/derive_airports.h"
#include "tools/databuild/derive_intersections.h"
#include "tools/databuild/derive_navaids.h"
#include "tools/databuild/magnetic_variation.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/wind_stations.h"

using namespace databuild;

namespace {
// A few airports of the city source, so that points around them count as the US.
const std::vector<CityRow>& cities() {
  static const std::vector<CityRow> rows = {
      {"KSFO", "SFO", "SFO", "San Francisco", "US-CA", "US", {37.62, -122.37}},
      {"KJFK", "JFK", "JFK", "New York", "US-NY", "US", {40.64, -73.78}},
      {"KDEN", "DEN", "DEN", "Denver", "US-CO", "US", {39.86, -104.67}},
      {"MMTJ", "", "", "Tijuana", "MX-BCN", "MX", {32.54, -116.97}},
  };
  return rows;
}

// The model's dipole alone: the airports' variation only needs to be some model's.
const WorldMagneticModel& dipole() {
  static const WorldMagneticModel model([] {
    WmmCoefficients c;
    c.nMax = 1;
    c.epoch = 2025.0, c.validFrom = 2025.0, c.validTo = 2030.0;
    c.g = {0, -29351.8, -1410.8}, c.h = {0, 0, 4545.4};
    c.gDot = c.hDot = {0, 0, 0};
    return c;
  }());
  return model;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fd = memfd_create("source", 0);
  if (fd < 0) return 0;
  if (write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  Sources s;
  readAirportSource(path, s.airports);
  readNavaidSource(path, s.navaids);
  readFixSource(path, s.fixes);
  readAirwaySource(path, s.segments);
  close(fd);

  UsArea area(cities());
  const ModelVariation variation(dipole(), 2026.0);
  BuiltData built;
  built.navaids = deriveNavaids(s.navaids, area, variation);
  built.airways = chainAirways(s.segments, area);
  built.intersections = deriveIntersections(s.fixes, built.airways, built.navaids, area);
  completeAirwayFixes(built, area, variation);
  built.airports = deriveAirports(s.airports, cities(), area, variation, built.navaids);
  deriveWindStations(built, cities(), variation);
  OutputFiles out = writeData(built);
  (void)out;
  return 0;
}
