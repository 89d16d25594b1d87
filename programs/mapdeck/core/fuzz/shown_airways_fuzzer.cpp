// Feeds arbitrary bytes to the reader of "lastshow.nav", and the names it gives to the
// label placing of an airway whose points come from the same bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mapdeck/core/airway_labels.h"
#include "mapdeck/core/cross_reference.h"
#include "mapdeck/core/shown_airways.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<mapdeck::AirwayPoint> points(in.ConsumeIntegralInRange<std::size_t>(0, 300));
  for (auto& p : points)
    p = {in.ConsumeIntegralInRange(-1000000, 1000000), in.ConsumeIntegralInRange(-1000000, 1000000),
         in.ConsumeIntegralInRange(0, 6)};
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  for (const std::string& name : mapdeck::readShownAirways(aerodata::MemorySource(bytes)))
    if (name.empty() || name.size() > mapdeck::kAirwayNameLength) std::abort();
  mapdeck::AirwayLabels labels;
  for (const auto& nominal : mapdeck::labelPositions(points)) labels.place(nominal);
  if (labels.count() > mapdeck::AirwayLabels::kCapacity) std::abort();
  return 0;
}
