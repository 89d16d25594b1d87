#include "aerodata/airport_file.h"

#include <algorithm>

#include "aerodata/byte_order.h"
#include "aerodata/ident_index.h"

namespace aerodata {
namespace {

namespace apt = layout::airport;
namespace rwy = layout::runway;

const Fatal kNoIndex{"Cant open apt.idx\n", 255};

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

bool loadAirport(const ByteSource& aptFile, const ByteSource& rwyFile, std::string_view ident,
                 std::int32_t aptOffset, std::int32_t rwyOffset, LoadedAirport& out,
                 int maxRunways) {
  unsigned char record[apt::kSize];
  if (!aptFile.readExact(aptOffset, record, sizeof record)) return false;
  out.airport = decodeAirport(record);

  const int capacity = std::clamp(maxRunways, 1, RunwayList::kCapacity);
  out.runways.count = 0;
  unsigned char runway[rwy::kSize];
  std::int64_t pos = rwyOffset;
  while (out.runways.count < capacity && rwyFile.readExact(pos, runway, sizeof runway) &&
         belongsTo(runway, ident)) {
    out.runways.entries[out.runways.count++] = decodeRunway(runway);
    pos += rwy::kSize;
  }
  return true;
}

Lookup findAirport(std::string_view ident, LoadedAirport& out, int maxRunways) {
  Lookup result;
  IndexFileSearch search = searchIdentIndexFile("apt.idx", ident, 2);
  if (!search.opened) {
    result.fatal = kNoIndex;
    return result;
  }
  if (!search.entry) return result;

  FileSource aptFile("apt.dat");
  if (!aptFile.isOpen()) {
    result.fatal = Fatal{"Unable to open apt.dat\n", 0};
    return result;
  }
  FileSource rwyFile("rwy.dat");
  if (!rwyFile.isOpen()) {
    result.fatal = Fatal{"Unable to open rwy.dat\n", 0};
    return result;
  }
  LoadedAirport loaded;
  result.found = loadAirport(aptFile, rwyFile, ident, search.entry->offset,
                             search.entry->secondOffset, loaded, maxRunways);
  if (result.found) out = std::move(loaded);
  return result;
}

Lookup airportExists(std::string_view ident) {
  Lookup result;
  IndexFileSearch search = searchIdentIndexFile("apt.idx", ident, 2);
  if (!search.opened)
    result.fatal = kNoIndex;
  else
    result.found = search.entry.has_value();
  return result;
}

}  // namespace aerodata
