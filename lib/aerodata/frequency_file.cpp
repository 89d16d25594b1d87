#include "aerodata/frequency_file.h"

#include "aerodata/byte_order.h"
#include "aerodata/data_files.h"
#include "aerodata/record_lookup.h"

namespace aerodata {
namespace {

namespace freq = layout::frequency;

constexpr DatabaseFile kIndex{files::kFrequencyIndex, "Cant open freq.idx\n", 255};
constexpr DatabaseFile kData{files::kFrequencyData, nullptr, 0};  // the system's error text

template <std::size_t N>
void getFloats(const unsigned char* b, const layout::Field& f, std::array<float, N>& out) {
  static_assert(N > 0);
  for (std::size_t i = 0; i < N && (i + 1) * 4 <= f.width; ++i)
    out[i] = bytes::getF32(b + f.offset + 4 * i);
}

}  // namespace

FrequencyRecord decodeFrequencies(const unsigned char (&b)[freq::kSize]) {
  FrequencyRecord r;
  r.primaryApchName = bytes::getText(b, freq::primaryApchName);
  r.secondaryApchName = bytes::getText(b, freq::secondaryApchName);
  r.primaryApchFreq = bytes::getF32(b + freq::primaryApchFreq.offset);
  r.secondaryApchFreq = bytes::getF32(b + freq::secondaryApchFreq.offset);
  getFloats(b, freq::apchDep, r.apchDep);
  getFloats(b, freq::tower, r.tower);
  getFloats(b, freq::ground, r.ground);
  getFloats(b, freq::atis, r.atis);
  getFloats(b, freq::clearance, r.clearance);
  return r;
}

Lookup findFrequencies(std::string_view ident, FrequencyRecord& out) {
  return findRecord(kIndex, kData, ident, decodeFrequencies, out);
}

}  // namespace aerodata
