// Feeds arbitrary bytes to the record readers as the data files: the same bytes serve as
// "apt.dat", "rwy.dat", "freq.dat", "nav.dat" and "intx.dat", read at offsets taken from the
// input, and every decoded value goes through the displays' conversions.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "aerodata/airport_file.h"
#include "aerodata/byte_source.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/frequency_file.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "aerodata/record_layout.h"

namespace layout = aerodata::layout;

namespace {

template <std::size_t N>
bool readAt(const aerodata::ByteSource& file, std::int32_t offset, unsigned char (&record)[N]) {
  return file.readExact(offset, record, N);
}

void show(const aerodata::AirportRecord& a) {
  aerodata::latitudeDms(a.latitude);
  aerodata::longitudeDms(a.longitude, true);
  aerodata::stateText(a.stateIndex);
  aerodata::sectionalText(a.sectionalIndex);
  aerodata::ownershipText(a.usage);
  aerodata::useText(a.usage);
  aerodata::airframeRepairText(a.usage);
  aerodata::engineRepairText(a.services);
  aerodata::fuelsText(a.services, a.jetFuels);
  if (a.ident.size() > 4 || a.name.size() > 42 || a.city.size() > 26 || a.fss.size() > 3)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::int32_t aptOffset = in.ConsumeIntegral<std::int32_t>();
  const std::int32_t rwyOffset = in.ConsumeIntegral<std::int32_t>();
  const std::int32_t fixOffset = in.ConsumeIntegral<std::int32_t>();
  const int maxRunways = in.ConsumeIntegralInRange(-2, 12);
  std::string ident = in.ConsumeRandomLengthString(8);
  std::string bytes = in.ConsumeRemainingBytesAsString();
  aerodata::MemorySource file(bytes);

  aerodata::LoadedAirport loaded;
  if (aerodata::loadAirport(file, file, ident, aptOffset, rwyOffset, loaded, maxRunways).found) {
    show(loaded.airport);
    if (loaded.runways.count < 0 || loaded.runways.count > aerodata::RunwayList::kCapacity)
      std::abort();
    for (int i = 0; i < loaded.runways.count; ++i)
      if (!loaded.runways.entries[i].airportIdent.starts_with(ident)) std::abort();
  }
  unsigned char freq[layout::frequency::kSize];
  if (readAt(file, fixOffset, freq)) aerodata::decodeFrequencies(freq);
  unsigned char nav[layout::navaid::kSize];
  if (readAt(file, fixOffset, nav)) {
    aerodata::NavaidRecord n = aerodata::decodeNavaid(nav);
    if (n.name.size() > 19 || n.navType.size() > 6) std::abort();
  }
  unsigned char intx[layout::intersection::kSize];
  if (readAt(file, fixOffset, intx)) {
    aerodata::IntersectionRecord x = aerodata::decodeIntersection(intx);
    aerodata::latitudeDms(x.latitude);
    if (x.description.size() > 24) std::abort();
  }
  return 0;
}
