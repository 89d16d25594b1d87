#include "aerodata/airport_file.h"

#include <algorithm>

#include "aerodata/byte_order.h"
#include "aerodata/data_files.h"
#include "aerodata/record_lookup.h"
#include "common/text/data_path.h"

namespace aerodata {
namespace {

namespace apt = layout::airport;
namespace rwy = layout::runway;

constexpr DatabaseFile kIndex{files::kAirportIndex, "Cant open apt.idx\n", 255};
constexpr int kIndexOffsets = 2;  // the airport's record, its first runway
constexpr DatabaseFile kRunways{files::kRunwayData, "Unable to open rwy.dat\n", 0};

// A runway belongs to the airport while its ident begins with the airport's ident.
bool belongsTo(const unsigned char (&record)[rwy::kSize], std::string_view ident) {
  std::string owner = bytes::getText(record, rwy::airportIdent);
  return owner.starts_with(ident);
}

}  // namespace

AirportRecord decodeAirport(const unsigned char (&b)[apt::kSize]) {
  AirportRecord r;
  r.ident = bytes::getText(b, apt::ident);
  r.name = bytes::getText(b, apt::name);
  r.city = bytes::getText(b, apt::city);
  r.fss = bytes::getText(b, apt::fss);
  r.magVar = bytes::getI8(b + apt::magVar.offset);
  r.sectionalIndex = b[apt::sectionalIndex.offset];
  r.stateIndex = b[apt::stateIndex.offset];
  r.latitude = bytes::getF32(b + apt::latitude.offset);
  r.longitude = bytes::getF32(b + apt::longitude.offset);
  r.ctaf = bytes::getF32(b + apt::ctaf.offset);
  r.elevation = bytes::getI16(b + apt::elevation.offset);
  r.usage = b[apt::usage.offset];
  r.services = b[apt::services.offset];
  r.jetFuels = b[apt::jetFuels.offset];
  return r;
}

RunwayRecord decodeRunway(const unsigned char (&b)[rwy::kSize]) {
  RunwayRecord r;
  r.airportIdent = bytes::getText(b, rwy::airportIdent);
  r.runwayIdent = bytes::getText(b, rwy::runwayIdent);
  r.surface = bytes::getText(b, rwy::surface);
  r.lights = bytes::getText(b, rwy::lights);
  r.nearNavaid = bytes::getText(b, rwy::nearNavaid);
  r.farNavaid = bytes::getText(b, rwy::farNavaid);
  r.length = bytes::getI16(b + rwy::length.offset);
  r.width = bytes::getI16(b + rwy::width.offset);
  return r;
}

Lookup loadAirport(const ByteSource& aptFile, const ByteSource& rwyFile, std::string_view ident,
                   std::int32_t aptOffset, std::int32_t rwyOffset, LoadedAirport& out,
                   int maxRunways) {
  LoadedAirport loaded;
  // A record of another airport where the index points: the index belongs to other data.
  if (!readRecord(aptFile, aptOffset, decodeAirport, loaded.airport) ||
      loaded.airport.ident != ident)
    return {false, damaged(kAirportDataFile)};

  // An airport without runways may point at the end of the file; past it is a fault.
  std::int64_t pos = rwyOffset;
  if (pos < 0 || pos > rwyFile.size()) return {false, damaged(kRunways)};
  const int capacity = std::clamp(maxRunways, 1, RunwayList::kCapacity);
  unsigned char runway[rwy::kSize];
  while (loaded.runways.count < capacity && pos < rwyFile.size()) {
    if (!rwyFile.readExact(pos, runway, sizeof runway)) return {false, damaged(kRunways)};
    if (!belongsTo(runway, ident)) break;
    loaded.runways.entries[loaded.runways.count++] = decodeRunway(runway);
    pos += rwy::kSize;
  }
  out = std::move(loaded);
  return {true, std::nullopt};
}

Lookup findAirport(std::string_view ident, LoadedAirport& out, int maxRunways) {
  IndexSearch search = searchIndex(kIndex, ident, kIndexOffsets);
  if (!search.entry) return {false, std::move(search.fatal)};
  // Both files open before either is read: a missing one is reported whatever the other holds.
  FileSource aptFile(common::dataFilePath(kAirportDataFile.name));
  if (std::optional<Fatal> fatal = openFailure(kAirportDataFile, aptFile)) return {false, fatal};
  FileSource rwyFile(common::dataFilePath(kRunways.name));
  if (std::optional<Fatal> fatal = openFailure(kRunways, rwyFile)) return {false, fatal};
  return loadAirport(aptFile, rwyFile, ident, search.entry->offset, search.entry->secondOffset, out,
                     maxRunways);
}

Lookup airportExists(std::string_view ident) {
  IndexSearch search = searchIndex(kIndex, ident, kIndexOffsets);
  return {search.entry.has_value(), std::move(search.fatal)};
}

}  // namespace aerodata
