// Feeds arbitrary bytes to the airway readers as "low.dat": the check, the segment and the
// chart's whole-airway read, with the airway name, the two fixes and the offset taken from
// the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "aerodata/airway_file.h"
#include "aerodata/byte_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string airway = aerodata::normaliseAirwayName(in.ConsumeRandomLengthString(8));
  std::string fromFix = in.ConsumeRandomLengthString(6);
  std::string toFix = in.ConsumeRandomLengthString(6);
  const std::int32_t offset = in.ConsumeBool() ? 0 : in.ConsumeIntegral<std::int32_t>();
  std::string bytes = in.ConsumeRemainingBytesAsString();
  aerodata::MemorySource file(bytes);

  int check = aerodata::checkAirwaySegment(file, airway, fromFix, toFix, offset);
  if (check < -1 || check > 1) std::abort();
  aerodata::Segment segment = aerodata::airwaySegment(file, airway, fromFix, toFix, offset);
  if (segment.fixes.size() >= aerodata::kSegmentCapacity) std::abort();
  if (segment.tooLong && !segment.fixes.empty()) std::abort();
  for (const auto& fix : segment.fixes)
    if (fix.fix.size() > 5) std::abort();

  aerodata::AirwayCursor cursor(file, airway, offset);
  aerodata::AirwayRecord record;
  while (cursor.next(record))
    if (record.airway != airway) std::abort();
  return 0;
}
