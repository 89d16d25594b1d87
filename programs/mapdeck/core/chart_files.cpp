/*
 * Reads the chart's text files: single location records on request, and the two index files as
 * whole tables. loadChartIndexes opens both index files and passes each to its reader, which
 * stores entries until one fails to scan; the airport table is then back-filled before it is
 * returned.
 */
#include "mapdeck/core/chart_files.h"

#include <cstdint>

#include "common/text/data_path.h"

namespace mapdeck {

bool readAirportLocation(ChartFieldReader& in, AirportLocation& out) {
  // Fields are filled left to right, so a record that fails part way leaves out partly
  // overwritten.
  return in.text(out.ident, aerodata::chart_layout::airport_location::kIdentMax) &&
         in.real(out.latitude) && in.real(out.longitude) && in.whole(out.privateFlag) &&
         in.whole(out.blueFlag) && in.whole(out.runwayLength);
}

bool readNavaidLocation(ChartFieldReader& in, NavaidLocation& out) {
  return in.text(out.ident, aerodata::chart_layout::navaid_location::kIdentMax) &&
         in.real(out.latitude) && in.real(out.longitude) && in.whole(out.magVar);
}

void AirportCellIndex::store(int lat, int lon, std::int32_t offset) {
  if (holds(lat, lon)) cells_[lat - kLatFirst][lon - kLonFirst] = offset;
}

std::optional<std::int32_t> AirportCellIndex::at(int lat, int lon) const {
  if (!holds(lat, lon)) return std::nullopt;
  return cells_[lat - kLatFirst][lon - kLonFirst];
}

// The offset carries on from the east end of one row to the west end of the next. With 500 stored
// at longitude 80 and 900 at 77, cells 79 and 78 get 500, and 76 onward get 900 until another
// stored offset. Latitudes 23 and 50 and longitude 65 are not visited and keep what store gave
// them.
void AirportCellIndex::backFill() {
  std::int32_t running = 0;
  for (int lat = 24; lat <= 49; ++lat)
    for (int lon = 124; lon >= 66; --lon) {
      std::int32_t& cell = cells_[lat - kLatFirst][lon - kLonFirst];
      // Zero marks an empty cell, so a stored offset of 0 is also replaced by the running one.
      if (cell != 0)
        running = cell;
      else
        cell = running;
    }
}

void NavaidLatIndex::store(int lat, std::int32_t offset) {
  if (lat >= 0 && lat <= kLatLast) offsets_[lat] = offset;
}

std::int32_t NavaidLatIndex::at(int lat) const {
  return lat >= 0 && lat <= kLatLast ? offsets_[lat] : 0;
}

namespace {
// Tested before the cast to 32 bits: where long has 64 bits, 2^32 + 5 would otherwise be stored as
// 5.
bool offsetFits(long offset) { return offset >= 0 && offset <= INT32_MAX; }
}  // namespace

AirportCellIndex readAirportCellIndex(const aerodata::ByteSource& ldx) {
  AirportCellIndex index;
  ChartFieldReader in(ldx, 0);
  int lat = 0, lon = 0;
  long offset = 0;
  // A cell listed twice keeps its last accepted offset.
  while (in.whole(lat) && in.whole(lon) && in.longWhole(offset))
    if (offsetFits(offset)) index.store(lat, lon, static_cast<std::int32_t>(offset));
  index.backFill();
  return index;
}

NavaidLatIndex readNavaidLatIndex(const aerodata::ByteSource& ldx) {
  NavaidLatIndex index;
  ChartFieldReader in(ldx, 0);
  int lat = 0;
  long offset = 0;
  while (in.whole(lat) && in.longWhole(offset))
    if (offsetFits(offset)) index.store(lat, static_cast<std::int32_t>(offset));
  return index;
}

std::optional<aerodata::Fatal> loadChartIndexes(ChartIndexes& out) {
  const aerodata::FileSource apt(common::dataFilePath(aerodata::files::kAirportCellIndex));
  if (!apt.isOpen()) return aerodata::Fatal{"NO APT.LDX\n", 0};
  const aerodata::FileSource nav(common::dataFilePath(aerodata::files::kNavaidLatitudeIndex));
  if (!nav.isOpen()) return aerodata::Fatal{"NO nav.ldx\n", 0};
  // Assigned only once both files are open, so a fatal return leaves out untouched.
  out.airports = readAirportCellIndex(apt);
  out.navaids = readNavaidLatIndex(nav);
  return std::nullopt;
}

}  // namespace mapdeck
