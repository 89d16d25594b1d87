// Feeds arbitrary bytes to the cross-reference reader as "nav2low.xrf" or "nav2jet.xrf",
// asked for a navaid ident taken from the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "mapdeck/core/cross_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string navaid = in.ConsumeRandomLengthString(4);
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  const auto airways = mapdeck::airwaysAtNavaid(aerodata::MemorySource(bytes), navaid);
  for (const std::string& name : airways)
    if (name.empty() || name.size() > mapdeck::kAirwayNameLength) std::abort();
  return 0;
}
